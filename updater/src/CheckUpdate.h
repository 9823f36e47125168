// The updater's window: asks the update server for the current version, shows
// what it brings, and on request downloads the listed files and installs them
// together once all of them have arrived.
#pragma once

#include "CheckUpdateHooks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QNetworkReply>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QSettings;

namespace Ui {
class CheckUpdate;
}

class CheckUpdate : public QWidget {
    Q_OBJECT

public:
    explicit CheckUpdate(QString group, QWidget* parent = nullptr);
    CheckUpdate(QString group, CheckUpdateHooks hooks, QWidget* parent = nullptr);
    ~CheckUpdate() override;

private slots:
    void on_pushButton_update_clicked();
    void on_pushButton_cancel_clicked();
    void readContent();
    void replyFinished(QNetworkReply* reply);
    void replyFinished2(QNetworkReply* reply);
    void loadProgress(qint64 bytesSent, qint64 bytesTotal);
    void checkRates();

private:
    enum class State { Checking, CheckFailed, UpToDate, Offered, Downloading, Installing, Failed, Complete, Cancelled };

    struct Download {
        QString entry;                // as the server lists it
        QString target;               // the installed file it becomes
        QString tempBeside;           // the temporary file is named after this...
        QStringList folders;          // ...and the folders the target needs are made at install
        std::unique_ptr<QFile> file;  // temporary file, open while the download runs
        QNetworkReply* reply = nullptr;
        QNetworkAccessManager* manager = nullptr;
        bool sized = false;       // has reported progress at least once
        qint64 size = 0;          // size announced in the first report
        qint64 received = 0;      // latest reported count
        qint64 written = 0;       // bytes stored in the file
        QElapsedTimer rateClock;  // since rateMark; the rate is checked over each window
        qint64 rateMark = 0;      // bytes received when the window began
        bool finished = false;
        bool installed = false;
    };

    void StartVersionCheck();
    void failCheck();
    void dropVersionFile();
    void abandon();
    void recoverInterruptedInstall();
    bool planDownloads(const QStringList& entries);
    void startDownloads();
    bool startDownload(Download* download);
    bool store(Download* download);
    void failDownloads(const QString& text);
    void discardDownloads();
    void releaseTransfers();
    void completeUpdate();
    void appendLog(const QString& text);

    std::unique_ptr<Ui::CheckUpdate> ui;
    CheckUpdateHooks hooks_;
    State state_ = State::Checking;

    QString group_;
    QString version_;     // installed version
    QString newVersion_;  // the server's version
    QString url_;         // the product's folder on the server
    QUrl server_;
    QStringList downloadList_;

    QFile log_;
    QFile versionFile_;
    QNetworkReply* versionReply_ = nullptr;
    std::unique_ptr<QSettings> settings_;

    std::vector<std::unique_ptr<Download>> downloads_;
    QHash<QNetworkReply*, Download*> byReply_;
    QSet<QString> reserved_;  // targets, which no temporary file may take
    int started_ = 0;
    int running_ = 0;
    int finishedCount_ = 0;
    QTimer rateTimer_;  // checks the running downloads' rates while they run
};
