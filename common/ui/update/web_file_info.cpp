#include "web_file_info.h"

#include "app_frame.h"
#include "download_progress.h"
#include "download_target_dialog.h"
#include "downloaded_file_start.h"
#include "http_get.h"
#include "message_seam.h"
#include "product_page_address.h"
#include "read_me_window.h"
#include "wait_window.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cerrno>

namespace common {

namespace {

// Why writing the file failed, in the system's own words where Qt kept none
// (a full disk: "File too large", "No space left on device").
QString writeFailureText(const QFile& file, int systemError)
{
    if (file.error() == QFileDevice::NoError || file.errorString() == QLatin1String("Unknown error"))
        return qt_error_string(systemError);
    return file.errorString();
}

// A product page or a read-me is a few lines of text; anything larger is
// not what the maker publishes.
constexpr qint64 kMaxPageBytes = 1024 * 1024;
// A page that names another page to read; a chain longer than this is a loop.
constexpr int kMaxRedirects = 5;

MessageSeam& messages()
{
    return AppFrame::instance().messages();
}

} // namespace

WebFileInfo::WebFileInfo(const UpdateSettings& settings, const QString& applicationTitle, QWidget* owner)
    : settings_(settings),
      applicationTitle_(applicationTitle),
      owner_(owner),
      homeUrl_(productPageAddress(settings.productPagePath)),
      endProgram_([] { QCoreApplication::exit(0); })
{
}

WebFileInfo::~WebFileInfo() = default;

void WebFileInfo::setTimeLimits(std::chrono::milliseconds request, std::chrono::milliseconds silence)
{
    requestLimit_ = request;
    silenceLimit_ = silence;
}

// Only the web is fetched, and plain http only where the maker's site itself
// was given as http (a test or staging site): a program is never fetched
// unprotected by default.
QString WebFileInfo::refusedAddress(const QUrl& address) const
{
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && homeUrl_.scheme() == scheme))
        return {};
    return QStringLiteral("The address \"%1\" is not a secure web address").arg(address.toString());
}

bool WebFileInfo::FetchInfo()
{
    if (active_)
        return true;
    QUrl address = homeUrl_;
    for (int redirects = 0;; ++redirects) {
        if (!fetchPage(address))
            return false;
        if (info_.Redirect.isEmpty())
            break;
        if (redirects == kMaxRedirects) {
            failFetch(QStringLiteral("The product page was redirected more than %1 times").arg(kMaxRedirects));
            return false;
        }
        address = QUrl(info_.Redirect);
    }
    active_ = true;
    return true;
}

// A failure of the client rather than an answer of the server.
void WebFileInfo::failFetch(const QString& reason)
{
    lastError_ = reason;
    info_ = {};
    downloadFileName_.clear();
    messages().warning(owner_, QStringLiteral("Exception"),
                       QStringLiteral("Error retrieving update information.\rException: %1.").arg(reason));
}

bool WebFileInfo::fetchPage(const QUrl& address)
{
    lastError_.clear();
    if (const QString refused = refusedAddress(address); !refused.isEmpty()) {
        failFetch(refused);
        return false;
    }
    QString failure;
    const std::unique_ptr<HttpGet> get = makeHttpGet(address, failure);
    if (!get) {
        failFetch(failure);
        return false;
    }
    QByteArray page;
    get->setTimeLimit(requestLimit_);
    get->setSizeLimit(kMaxPageBytes);
    get->takeData = [&page](const QByteArray& piece, QString&) {
        page += piece;
        return true;
    };
    HttpOutcome outcome;
    {
        WaitWindow wait(QStringLiteral("Checking For Update..."), owner_);
        outcome = get->runUnder(wait);
    }
    if (!outcome.answered) {
        failFetch(outcome.reason);
        return false;
    }
    if (outcome.status > 200) {
        lastError_ = outcome.reason;
        messages().plain(owner_, applicationTitle_, QString::number(outcome.status));
    }
    info_ = {};
    downloadFileName_.clear();
    if (!lastError_.isEmpty())
        return false;
    info_ = parseProductPage(QString::fromUtf8(page), settings_.tags);
    downloadFileName_ = downloadFileName(info_.DownloadURL);
    return true;
}

QString WebFileInfo::availableText() const
{
    return QStringLiteral("Current version is %1.\rVersion %2 is available.")
        .arg(settings_.currentVersion, info_.ProductVersion);
}

void WebFileInfo::RetrieveAndInstall()
{
    if (!active_ || !isUpdateAvailable(settings_.currentVersion, info_.ProductVersion))
        return;
    if (settings_.offersReadMe && !info_.ProductReadMe.isEmpty())
        offerReadMe();
    // Offering a download that cannot happen would only end in an error.
    if (info_.DownloadURL.isEmpty()) {
        messages().warning(owner_, QStringLiteral("Update Available"),
                           availableText() + QStringLiteral("\rThe product page names no address to download it from."));
        return;
    }
    if (!messages().question(owner_, QStringLiteral("Update Available"),
                             availableText() + QStringLiteral("\rDownload the update?")))
        return;
    const QString target = chooseDownloadTarget(owner_, downloadFileName_);
    if (target.isEmpty())
        return;
    if (!download(target)) {
        const QString reason = lastError_.isEmpty()
                                   ? QStringLiteral("Error occurred while downloading update.\rError unknown.")
                                   : QStringLiteral("Error occurred while downloading update.\rError: \"%1.\"").arg(lastError_);
        messages().warning(owner_, QStringLiteral("Download Error"), reason);
        return;
    }
    if (!messages().question(owner_, QStringLiteral("Install Update"),
                             QStringLiteral("Do you want to install the update now?\rThis will close %1.")
                                 .arg(applicationTitle_)))
        return;
    install(target);
}

void WebFileInfo::offerReadMe()
{
    if (!messages().question(owner_, QStringLiteral("Update Available"),
                             availableText() + QStringLiteral("\rWould you like to view the ReadMe file?")))
        return;
    const QUrl address(info_.ProductReadMe);
    if (const QString refused = refusedAddress(address); !refused.isEmpty()) {
        lastError_ = refused;
        return;
    }
    QString failure;
    const std::unique_ptr<HttpGet> get = makeHttpGet(address, failure);
    if (!get) {
        lastError_ = failure;
        return;
    }
    QByteArray text;
    get->setTimeLimit(requestLimit_);
    get->setSizeLimit(kMaxPageBytes);
    get->takeData = [&text](const QByteArray& piece, QString&) {
        text += piece;
        return true;
    };
    HttpOutcome outcome;
    {
        WaitWindow wait(QStringLiteral("Retrieving ReadMe..."), owner_);
        outcome = get->runUnder(wait);
    }
    if (!outcome.answered || outcome.status > 200) {
        lastError_ = outcome.reason;
        return;
    }
    ReadMeWindow(QString::fromUtf8(text), owner_).exec();
}

// Streams the update into `target`: the file is emptied first and written
// as the data arrives, so memory does not grow with the file's size.
bool WebFileInfo::download(const QString& target)
{
    lastError_.clear();
    const QUrl address(info_.DownloadURL);
    if (const QString refused = refusedAddress(address); !refused.isEmpty()) {
        lastError_ = refused;
        return false;
    }
    QString failure;
    const std::unique_ptr<HttpGet> get = makeHttpGet(address, failure);
    if (!get) {
        lastError_ = failure;
        return false;
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        lastError_ = file.errorString();
        return false;
    }
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    // Hashing costs as much as the transfer itself: only for a page that
    // gives a checksum to compare.
    const bool checked = !info_.Sha256.isEmpty();
    get->setSilenceLimit(silenceLimit_);
    get->takeData = [&file, &sha256, checked](const QByteArray& piece, QString& reason) {
        if (checked)
            sha256.addData(piece);
        if (file.write(piece) == piece.size())
            return true;
        reason = writeFailureText(file, errno);
        return false;
    };
    TWebDlProgress progress(owner_);
    get->progressed = [&progress](qint64 received, qint64 length) { progress.showReceived(received, length); };
    connect(&progress, &TWebDlProgress::cancelRequested, &progress, [&get] { get->stop(); });
    const HttpOutcome outcome = get->runUnder(progress);
    // What is still buffered must reach the disk too: a full disk shows here.
    const bool flushed = file.flush();
    const QString writeError = flushed ? QString() : writeFailureText(file, errno);
    file.close();

    if (!outcome.answered || outcome.status > 200) {
        lastError_ = outcome.reason;
        return false;
    }
    if (!flushed) {
        lastError_ = writeError;
        return false;
    }
    if (checked
        && sha256.result().toHex() != info_.Sha256.trimmed().toLower().toLatin1()) {
        lastError_ = QStringLiteral("The downloaded file does not match the SHA-256 checksum of the product page");
        return false;
    }
    return true;
}

void WebFileInfo::install(const QString& file)
{
    if (!startDownloadedFile(file, info_.RunParams)) {
        messages().warning(owner_, QStringLiteral("Error"), QStringLiteral("Can not start program."));
        return;
    }
    endProgram_();
}

} // namespace common
