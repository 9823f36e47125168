#include "CheckUpdate.h"

#include "EntryPath.h"
#include "StagedFiles.h"
#include "UpdateUrl.h"
#include "VersionFile.h"
#include "ui_CheckUpdate.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <climits>

namespace {

// The version file is a few lines of text; anything larger is no version file.
constexpr qint64 kVersionFileCap = 1024 * 1024;

QNetworkRequest MakeRequest(const QUrl& url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // A server that takes the request and then sends nothing (or stops
    // sending) fails the request instead of keeping the window waiting.
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

int HttpStatus(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Whole KiB, rounded up, so that sums beyond 2 GiB still fit the progress bar.
int KiB(qint64 bytes)
{
    return bytes <= 0 ? 0 : int(std::min<qint64>((bytes + 1023) / 1024, INT_MAX));
}

}  // namespace

CheckUpdate::CheckUpdate(QString group, QWidget* parent)
    : CheckUpdate(std::move(group), CheckUpdateHooks::standard(), parent)
{
}

CheckUpdate::CheckUpdate(QString group, CheckUpdateHooks hooks, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CheckUpdate)
    , hooks_(std::move(hooks))
    , group_(std::move(group))
    , log_(QStringLiteral("./log"))
    , versionFile_(QStringLiteral("pzs.ini"))
{
    ui->setupUi(this);
    log_.open(QIODevice::WriteOnly | QIODevice::Append);

    ui->label_total->hide();
    ui->pushButton_update->setEnabled(false);
    ui->progressBar->setValue(0);

    settings_ = std::make_unique<QSettings>(QStringLiteral("./pz.ini"), QSettings::IniFormat);
    settings_->beginGroup(group_);
    version_ = SettingText(settings_->value(QStringLiteral("version")));
    url_ = SettingText(settings_->value(QStringLiteral("url")));
    server_ = ServerUrl(SettingText(settings_->value(QStringLiteral("server"))));
    settings_->endGroup();
    qDebug() << url_;

    StartVersionCheck();
}

CheckUpdate::~CheckUpdate()
{
    if (state_ != State::Complete)
        abandon();
    // The managers go before this object does, so no reply reaches a slot of
    // a window that is half destroyed.
    qDeleteAll(findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly));
}

void CheckUpdate::StartVersionCheck()
{
    if (!server_.isValid()) {
        qWarning() << "no valid update server in the settings";
        failCheck();
        return;
    }
    if (!versionFile_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failCheck();
        return;
    }
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &CheckUpdate::replyFinished2);
    versionReply_ = manager->get(MakeRequest(RequestUrl(server_, url_, QStringLiteral("pz.ini")), hooks_.transferTimeoutMs));
    QNetworkReply* reply = versionReply_;
    connect(versionReply_, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > kVersionFileCap || total > kVersionFileCap)
            reply->abort();
    });
}

void CheckUpdate::failCheck()
{
    state_ = State::CheckFailed;
    ui->label->setText(tr("网络连接超时，请检查网络"));
    dropVersionFile();
}

void CheckUpdate::dropVersionFile()
{
    versionFile_.close();
    versionFile_.remove();
}

void CheckUpdate::replyFinished2(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != versionReply_)
        return;
    versionReply_ = nullptr;
    if (state_ != State::Checking)
        return;

    const bool ok = reply->error() == QNetworkReply::NoError && HttpStatus(reply) == 200;
    const QByteArray body = ok ? reply->readAll() : QByteArray();
    if (!ok || body.size() > kVersionFileCap || versionFile_.write(body) != body.size() || !versionFile_.flush()) {
        failCheck();
        return;
    }
    versionFile_.close();
    const ServerVersion server = ReadVersionFile(versionFile_.fileName(), group_);
    versionFile_.remove();
    if (server.version.isEmpty()) {
        failCheck();
        return;
    }

    newVersion_ = server.version;
    if (newVersion_ == version_) {
        state_ = State::UpToDate;
        hooks_.information(this, tr("更新提示"), tr("当前已经是最新版本") + newVersion_);
        hooks_.exit(0);
        return;
    }
    ui->label->setText(tr("更新时间:") + server.time + QStringLiteral("\r\n") + tr("更新内容:") + server.content
                       + QStringLiteral("\r\n"));
    downloadList_ = server.profiles;
    state_ = State::Offered;
    ui->pushButton_update->setEnabled(true);
}

void CheckUpdate::on_pushButton_update_clicked()
{
    if (state_ != State::Offered)
        return;
    if (hooks_.hostRunning(hooks_.hostCheckTimeoutMs)) {
        hooks_.information(this, tr("更新提示"), tr("请关闭正在运行的ARCHICAD!"));
        return;
    }

    // Every entry is checked before anything is created or requested.
    QStringList entries;
    for (const QString& entry : qAsConst(downloadList_)) {
        if (entry.isEmpty())
            continue;
        if (ResolveEntry(hooks_.appFolder, entry).isEmpty()) {
            state_ = State::Failed;
            ui->pushButton_update->setEnabled(false);
            appendLog(QStringLiteral("无效的文件路径:") + entry + QStringLiteral("\n"));
            hooks_.critical(this, tr("更新提示"), tr("更新文件列表中有无效路径,已停止更新"));
            return;
        }
        entries.append(entry);
    }

    state_ = State::Downloading;
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->label_total->show();
    ui->pushButton_update->setEnabled(false);
    ui->pushButton_update->setText(tr("正在下载..."));

    if (!openDownloads(entries)) {
        failDownloads(tr("无法写入更新文件,已停止更新"));
        return;
    }
    if (downloads_.empty()) {
        completeUpdate();
        return;
    }
    requestDownloads();
}

bool CheckUpdate::openDownloads(const QStringList& entries)
{
    QStringList targets;
    for (const QString& entry : entries) {
        const QString target = LocalPathFor(hooks_.appFolder, entry);
        if (target.isEmpty() || QFileInfo(target).isDir()) {
            appendLog(QStringLiteral("无法写入文件:") + entry + QStringLiteral("\n"));
            return false;
        }
        targets.append(target);
    }
    const QSet<QString> reserved(targets.cbegin(), targets.cend());
    for (int i = 0; i < entries.size(); ++i) {
        auto download = std::make_unique<Download>();
        download->entry = entries[i];
        download->target = targets[i];
        download->file = OpenTempBeside(targets[i], reserved);
        if (!download->file) {
            appendLog(QStringLiteral("无法写入文件:") + targets[i] + QStringLiteral("\n"));
            return false;
        }
        downloads_.push_back(std::move(download));
        appendLog(QStringLiteral("下载文件:") + targets[i] + QStringLiteral("\n"));
    }
    return true;
}

void CheckUpdate::requestDownloads()
{
    for (const auto& download : downloads_) {
        auto* manager = new QNetworkAccessManager(this);
        download->reply = manager->get(MakeRequest(RequestUrl(server_, url_, download->entry), hooks_.transferTimeoutMs));
        // The data goes to the file as it arrives; no more than this waits in memory.
        download->reply->setReadBufferSize(hooks_.readBufferBytes);
        byReply_.insert(download->reply, download.get());
        connect(download->reply, &QNetworkReply::readyRead, this, &CheckUpdate::readContent);
        connect(manager, &QNetworkAccessManager::finished, this, &CheckUpdate::replyFinished);
        connect(download->reply, &QNetworkReply::downloadProgress, this, &CheckUpdate::loadProgress);
    }
}

bool CheckUpdate::store(Download* download)
{
    const QByteArray data = download->reply->readAll();
    if (download->file->write(data) != data.size())
        return false;
    download->written += data.size();
    return true;
}

void CheckUpdate::readContent()
{
    Download* download = byReply_.value(qobject_cast<QNetworkReply*>(sender()));
    if (!download || state_ != State::Downloading)
        return;
    if (!store(download))
        failDownloads(tr("无法写入更新文件,已停止更新"));
}

void CheckUpdate::replyFinished(QNetworkReply* reply)
{
    Download* download = byReply_.value(reply);
    if (!download || download->finished)
        return;
    download->finished = true;
    if (state_ != State::Downloading)
        return;

    const bool stored = store(download) && download->file->flush();
    download->file->close();
    if (!stored) {
        failDownloads(tr("无法写入更新文件,已停止更新"));
        return;
    }
    // A length counts unless the body came compressed and was unpacked.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const bool lengthHolds = !length.isValid() || (!encoding.isEmpty() && encoding != "identity")
                             || length.toLongLong() == download->written;
    if (reply->error() != QNetworkReply::NoError || HttpStatus(reply) != 200 || !lengthHolds) {
        failDownloads(tr("网络异常"));
        return;
    }
    if (++finishedCount_ == int(downloads_.size()))
        completeUpdate();
}

void CheckUpdate::loadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    Download* download = byReply_.value(qobject_cast<QNetworkReply*>(sender()));
    if (!download || state_ != State::Downloading)
        return;
    if (!download->sized) {
        download->sized = true;
        download->size = bytesTotal;
    }
    download->received = bytesSent;

    qint64 sizeSum = 0;
    qint64 receivedSum = 0;
    int reported = 0;
    for (const auto& each : downloads_) {
        if (!each->sized)
            continue;
        sizeSum += each->size;
        receivedSum += each->received;
        ++reported;
    }
    if (sizeSum == 0)
        appendLog(QStringLiteral("文件大小为0\n"));
    ui->progressBar->setMaximum(KiB(sizeSum));
    ui->progressBar->setValue(KiB(receivedSum));
    ui->label_total->setText(tr("文件数目:%1 已下载:%2M  总大小:%3M")
                                 .arg(reported)
                                 .arg(receivedSum / 1024 / 1024)
                                 .arg(sizeSum / 1024 / 1024));
}

void CheckUpdate::failDownloads(const QString& text)
{
    state_ = State::Failed;
    discardDownloads();
    hooks_.critical(this, QStringLiteral("Error"), text);
}

void CheckUpdate::discardDownloads()
{
    for (const auto& download : downloads_) {
        if (download->reply && !download->finished)
            download->reply->abort();
        if (download->file && !download->installed) {
            download->file->close();
            download->file->remove();
        }
    }
    releaseReplies();
}

void CheckUpdate::releaseReplies()
{
    for (const auto& download : downloads_) {
        if (download->reply) {
            byReply_.remove(download->reply);
            download->reply->deleteLater();
            download->reply = nullptr;
        }
    }
}

void CheckUpdate::completeUpdate()
{
    state_ = State::Installing;
    QVector<Replacement> files;
    for (const auto& download : downloads_)
        files.append(Replacement{download->file->fileName(), download->target});
    QString failed;
    if (!ReplaceTargets(files, &failed)) {
        appendLog(QStringLiteral("替换文件失败:") + failed + QStringLiteral("\n"));
        failDownloads(tr("无法替换文件,已恢复原文件"));
        return;
    }
    for (const auto& download : downloads_)
        download->installed = true;

    ui->pushButton_update->setText(tr("完成"));
    releaseReplies();
    if (settings_) {
        settings_->setValue(group_ + QStringLiteral("/version"), newVersion_);
        settings_->sync();
        // The settings object keeps the status of its reading (a stray line
        // in pz.ini is a format error): whether the version was written is
        // what the file says now.
        if (settings_->status() == QSettings::AccessError || !VersionWritten()) {
            state_ = State::Failed;
            appendLog(QStringLiteral("版本写入失败\n"));
            hooks_.critical(this, QStringLiteral("Error"), tr("无法写入版本到pz.ini"));
            return;
        }
    } else {
        appendLog(QStringLiteral("关闭异常\n"));
    }
    ui->pushButton_cancel->setEnabled(false);
    settings_.reset();
    state_ = State::Complete;
    hooks_.information(this, tr("更新提示"), tr("更新完成,当前版本为:") + newVersion_);
    hooks_.exit(0);
}

bool CheckUpdate::VersionWritten() const
{
    QSettings written(settings_->fileName(), QSettings::IniFormat);
    return SettingText(written.value(group_ + QStringLiteral("/version"))) == newVersion_;
}

void CheckUpdate::on_pushButton_cancel_clicked()
{
    if (state_ == State::Complete)
        return;
    abandon();
    close();
}

// Stops the check and the downloads and removes what they had written.
void CheckUpdate::abandon()
{
    state_ = State::Cancelled;
    if (versionReply_)
        versionReply_->abort();
    dropVersionFile();
    discardDownloads();
}

void CheckUpdate::appendLog(const QString& text)
{
    if (!log_.isOpen())
        return;
    log_.write(text.toLocal8Bit());
    log_.flush();
}
