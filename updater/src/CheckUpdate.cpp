#include "CheckUpdate.h"

#include "EntryPath.h"
#include "InstallJournal.h"
#include "StagedFiles.h"
#include "UpdateUrl.h"
#include "VersionFile.h"
#include "WholeBody.h"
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

const QString kSettings = QStringLiteral("./pz.ini");
const QString kJournal = QStringLiteral("./install.journal");

QNetworkRequest MakeRequest(const QUrl& url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // Asked for as it is, a body keeps the length that tells whether it came
    // whole; an unpacked one would not (see WholeBody).
    request.setRawHeader("Accept-Encoding", "identity");
    // A server that takes the request and then sends nothing (or stops
    // sending) fails the request instead of keeping the window waiting.
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

int HttpStatus(const QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

// Whole KiB, rounded up, so that sums beyond 2 GiB still fit the progress bar.
int KiB(qint64 bytes) { return bytes <= 0 ? 0 : int(std::min<qint64>((bytes + 1023) / 1024, INT_MAX)); }

}  // namespace

CheckUpdate::CheckUpdate(QString group, QWidget* parent) : CheckUpdate(std::move(group), CheckUpdateHooks::standard(), parent) {}

CheckUpdate::CheckUpdate(QString group, CheckUpdateHooks hooks, QWidget* parent)
    : QWidget(parent),
      ui(new Ui::CheckUpdate),
      hooks_(std::move(hooks)),
      group_(std::move(group)),
      log_(QStringLiteral("./log")),
      versionFile_(QStringLiteral("pzs.ini"))
{
    ui->setupUi(this);
    log_.open(QIODevice::WriteOnly | QIODevice::Append);

    ui->label_total->hide();
    ui->pushButton_update->setEnabled(false);
    ui->progressBar->setValue(0);
    rateTimer_.setInterval(std::max(1, hooks_.slowWindowMs / 4));
    connect(&rateTimer_, &QTimer::timeout, this, &CheckUpdate::checkRates);

    recoverInterruptedInstall();
    settings_ = std::make_unique<QSettings>(kSettings, QSettings::IniFormat);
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

// An install cut short by a kill or a power cut is completed, or undone when
// a downloaded file is gone, before the installed version is read.
void CheckUpdate::recoverInterruptedInstall()
{
    switch (RecoverInstall(kJournal)) {
        case Recovery::None: break;
        case Recovery::Completed: appendLog(QStringLiteral("已完成上次中断的安装\n")); break;
        case Recovery::RolledBack: appendLog(QStringLiteral("已撤销上次中断的安装\n")); break;
        case Recovery::Unreadable: appendLog(QStringLiteral("安装记录无法读取,已删除\n")); break;
    }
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
    // A server that keeps sending a byte now and then never lets the
    // transfer timeout pass: the whole exchange has a limit of its own.
    QTimer::singleShot(hooks_.versionCheckLimitMs, reply, [reply] { reply->abort(); });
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

    // A cut version file could list only some of the files.
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    const bool ok = reply->error() == QNetworkReply::NoError && HttpStatus(reply) == 200 && WholeBody(*reply, body.size());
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
    ui->label->setText(tr("更新时间:") + server.time + QStringLiteral("\r\n") + tr("更新内容:") + server.content +
                       QStringLiteral("\r\n"));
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

    // Where each file goes and that each folder can take it is checked
    // before anything is downloaded; no folder is made before the install.
    if (!planDownloads(entries)) {
        state_ = State::Failed;
        ui->pushButton_update->setEnabled(false);
        downloads_.clear();
        hooks_.critical(this, QStringLiteral("Error"), tr("无法写入更新文件,已停止更新"));
        return;
    }

    state_ = State::Downloading;
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->label_total->show();
    ui->pushButton_update->setEnabled(false);
    ui->pushButton_update->setText(tr("正在下载..."));

    if (downloads_.empty()) {
        completeUpdate();
        return;
    }
    rateTimer_.start();
    startDownloads();
}

bool CheckUpdate::planDownloads(const QStringList& entries)
{
    // An entry listed twice (under two spellings) is downloaded once, at its
    // last place in the list.
    QVector<LocalPath> places;
    QHash<QString, int> last;
    for (const QString& entry : entries) {
        LocalPath place;
        if (!PlanLocalPath(hooks_.appFolder, entry, &place) || QFileInfo(place.path).isDir()) {
            appendLog(QStringLiteral("无法写入文件:") + entry + QStringLiteral("\n"));
            return false;
        }
        last.insert(place.path, places.size());
        places.append(place);
    }

    // A temporary file waits beside its target, or in the deepest folder of
    // the target that exists already; each such folder must take a file.
    QSet<QString> probed;
    for (int i = 0; i < entries.size(); ++i) {
        const LocalPath& place = places[i];
        if (last.value(place.path) != i)
            continue;
        const QString folder = place.existing;
        if (!probed.contains(folder)) {
            std::unique_ptr<QFile> probe = OpenTempBeside(folder + QStringLiteral("/.tavrik-probe"), {});
            if (!probe) {
                appendLog(QStringLiteral("无法写入文件:") + place.path + QStringLiteral("\n"));
                return false;
            }
            probe->close();
            probe->remove();
            probed.insert(folder);
        }
        auto download = std::make_unique<Download>();
        download->entry = entries[i];
        download->target = place.path;
        download->tempBeside = folder + QLatin1Char('/') + QFileInfo(place.path).fileName();
        download->folders = place.missing;
        reserved_.insert(place.path);
        downloads_.push_back(std::move(download));
    }
    return true;
}

void CheckUpdate::startDownloads()
{
    const int parallel = std::max(1, hooks_.parallelDownloads);
    while (state_ == State::Downloading && running_ < parallel && started_ < int(downloads_.size())) {
        if (!startDownload(downloads_[size_t(started_++)].get())) {
            failDownloads(tr("无法写入更新文件,已停止更新"));
            return;
        }
    }
}

bool CheckUpdate::startDownload(Download* download)
{
    download->file = OpenTempBeside(download->tempBeside, reserved_);
    if (!download->file) {
        appendLog(QStringLiteral("无法写入文件:") + download->target + QStringLiteral("\n"));
        return false;
    }
    appendLog(QStringLiteral("下载文件:") + download->target + QStringLiteral("\n"));
    ++running_;
    download->manager = new QNetworkAccessManager(this);
    download->reply = download->manager->get(MakeRequest(RequestUrl(server_, url_, download->entry), hooks_.transferTimeoutMs));
    // The data goes to the file as it arrives; no more than this waits in memory.
    download->reply->setReadBufferSize(hooks_.readBufferBytes);
    download->rateClock.start();
    byReply_.insert(download->reply, download);
    connect(download->reply, &QNetworkReply::readyRead, this, &CheckUpdate::readContent);
    connect(download->manager, &QNetworkAccessManager::finished, this, &CheckUpdate::replyFinished);
    connect(download->reply, &QNetworkReply::downloadProgress, this, &CheckUpdate::loadProgress);
    return true;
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
    --running_;
    if (state_ != State::Downloading)
        return;

    const bool stored = store(download) && SyncToDisk(*download->file);
    download->file->close();
    if (!stored) {
        failDownloads(tr("无法写入更新文件,已停止更新"));
        return;
    }
    // A file that may have been cut off is never installed.
    if (reply->error() != QNetworkReply::NoError || HttpStatus(reply) != 200 || !WholeBody(*reply, download->written)) {
        failDownloads(tr("网络异常"));
        return;
    }
    // Its connection is done with; the next download takes its place.
    byReply_.remove(reply);
    download->reply = nullptr;
    reply->deleteLater();
    download->manager->deleteLater();
    download->manager = nullptr;
    if (++finishedCount_ == int(downloads_.size()))
        completeUpdate();
    else
        startDownloads();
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
    ui->label_total->setText(
        tr("文件数目:%1 已下载:%2M  总大小:%3M").arg(reported).arg(receivedSum / 1024 / 1024).arg(sizeSum / 1024 / 1024));
}

// A download that has run a whole window at less than the floor rate ends as
// a timed-out one does; each window that reaches the floor begins the next.
void CheckUpdate::checkRates()
{
    if (state_ != State::Downloading) {
        rateTimer_.stop();
        return;
    }
    for (const auto& download : downloads_) {
        if (!download->reply || download->finished || !download->rateClock.isValid())
            continue;
        const qint64 elapsed = download->rateClock.elapsed();
        if (elapsed < hooks_.slowWindowMs)
            continue;
        if ((download->received - download->rateMark) * 1000 < hooks_.slowBytesPerSecond * elapsed) {
            appendLog(QStringLiteral("下载速度过低:") + download->target + QStringLiteral("\n"));
            download->reply->abort();
            return;
        }
        download->rateMark = download->received;
        download->rateClock.restart();
    }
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
    releaseTransfers();
}

// Each download's manager goes with its reply: a manager kept alive keeps its
// connection too, and one still being made when its reply was aborted would
// be completed and left open and idle.
void CheckUpdate::releaseTransfers()
{
    for (const auto& download : downloads_) {
        if (download->reply) {
            byReply_.remove(download->reply);
            download->reply->deleteLater();
            download->reply = nullptr;
        }
        if (download->manager) {
            download->manager->deleteLater();
            download->manager = nullptr;
        }
    }
}

void CheckUpdate::completeUpdate()
{
    state_ = State::Installing;
    InstallPlan plan;
    plan.settings = QFileInfo(kSettings).absoluteFilePath();
    plan.group = group_;
    plan.version = newVersion_;
    QSet<QString> reserved = reserved_;
    for (const auto& download : downloads_) {
        for (const QString& folder : qAsConst(download->folders)) {
            if (!plan.folders.contains(folder))
                plan.folders.append(folder);
        }
        reserved.insert(download->file->fileName());
    }
    for (const auto& download : downloads_) {
        InstallStep step{download->file->fileName(), download->target, {}};
        if (PathTaken(download->target)) {
            step.backup = FreeNameBeside(download->target, QStringLiteral(".old"), reserved);
            reserved.insert(step.backup);
        }
        plan.steps.append(step);
    }

    if (!settings_) {
        appendLog(QStringLiteral("关闭异常\n"));
        return;
    }
    QString failed;
    if (!RunInstall(QFileInfo(kJournal).absoluteFilePath(), plan, &failed)) {
        if (failed == plan.settings) {
            appendLog(QStringLiteral("版本写入失败\n"));
            failDownloads(tr("无法写入版本到pz.ini"));
        } else {
            appendLog(QStringLiteral("替换文件失败:") + failed + QStringLiteral("\n"));
            failDownloads(tr("无法替换文件,已恢复原文件"));
        }
        return;
    }
    for (const auto& download : downloads_)
        download->installed = true;

    ui->pushButton_update->setText(tr("完成"));
    releaseTransfers();
    ui->pushButton_cancel->setEnabled(false);
    settings_.reset();
    state_ = State::Complete;
    hooks_.information(this, tr("更新提示"), tr("更新完成,当前版本为:") + newVersion_);
    hooks_.exit(0);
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
