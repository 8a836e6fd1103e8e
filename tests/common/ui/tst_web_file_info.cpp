/*
 * Checks WebFileInfo, which reads a program's product page for its newest version and then
 * retrieves and starts an update. Pages and files come from an HTTP test server in this process,
 * or, for the large download, a static server in another process; component() points the update
 * site at it through QUINTMOOR_UPDATE_SITE. Message boxes are recorded and answered through
 * AppFrame's message seam, while the other modal windows (wait window, save dialog, progress
 * window, read-me) are met by title through a ModalScript. FetchInfo reads and keeps the page's
 * results; RetrieveAndInstall then asks its questions, saves the file and offers to start it. The
 * program-end callback is replaced, so starting an installer only sets programEnded_.
 */
#include "app_frame.h"
#include "download_progress.h"
#include "http_test_server.h"
#include "modal_script.h"
#include "recorded_boxes.h"
#include "static_web_server.h"
#include "test_certificates.h"
#include "test_support.h"
#include "web_file_info.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include <csignal>
#include <sys/resource.h>

using common::UpdateSettings;
using common::WebFileInfo;
using testsupport::HttpRoute;
using testsupport::HttpTestServer;
using testsupport::StaticWebServer;
using testsupport::ModalScript;
using testsupport::ShownBox;
using namespace std::chrono_literals;

namespace {

const QString kGildcrestTitle = QStringLiteral("Gildcrest");
const QString kFernwickTitle = QStringLiteral("Fernwick, 1.0.00");

UpdateSettings gildcrestSettings()
{
    UpdateSettings settings;
    settings.currentVersion = QStringLiteral("1.0.03");
    settings.productPagePath = QStringLiteral("/Gildcrest.htm");
    settings.tags.redirect = QStringLiteral("redirect");
    settings.tags.author = QStringLiteral("author");
    settings.tags.authorEmail = QStringLiteral("email");
    settings.offersReadMe = true;
    return settings;
}

UpdateSettings fernwickSettings()
{
    UpdateSettings settings;
    settings.currentVersion = QStringLiteral("1.0.00");
    settings.productPagePath = QStringLiteral("/Fernwick.htm");
    settings.tags.author = QStringLiteral("name");
    return settings;
}

QByteArray metaLine(const QByteArray& name, const QByteArray& value)
{
    return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

// A product page offering `version`, downloadable from `download` when given.
QByteArray productPage(const QByteArray& version, const QString& download = {}, const QByteArray& extra = {})
{
    // Meta lines for version and date, then the download address when given, then `extra`, all
    // inside the head.
    QByteArray page = "<HTML><HEAD>\r\n" + metaLine("version", version) + metaLine("date", "March 3, 2001");
    if (!download.isEmpty())
        page += metaLine("url", download.toUtf8());
    return page + extra + "</HEAD><BODY>New version</BODY></HTML>\r\n";
}

// A body of `size` bytes that is not the same byte over and over.
QByteArray updateFile(int size)
{
    // Byte i is (7 i + i / 251) mod 256: 0, 7, 14 at the start, and byte 251 is 1758 mod 256 =
    // 222.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// Files of this process may not grow past `bytes` while this lives, as on a
// full disk; a write beyond fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with it
        // ignored, the write fails with EFBIG, whose text "File too large" is the reason
        // downloadFailures expects.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit changes; the saved values are put back whole by the destructor.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so no write between the two can raise SIGXFSZ
        // under its default action.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    // Not copyable: each copy would restore the saved state on its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

QByteArray sha256Hex(const QByteArray& bytes)
{
    // Lower-case hex; download passes it upper-cased and still expects a match.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Types `path` as the file name of the save dialog, after choosing the
// filter `filterDowns` entries below the first with the arrow keys, and
// presses Enter.
ModalScript::Action saveAs(const QString& path, int filterDowns = 0)
{
    // Captures by value: the action runs later, when the script meets the Save As window.
    return [path, filterDowns](QWidget* window) {
        // Found by the object names the dialog gives its filter box and name field.
        auto* types = window->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // Focus first so the arrow keys move the filter selection; 0 keeps the first filter.
        if (filterDowns > 0) {
            types->setFocus();
            for (int i = 0; i < filterDowns; ++i)
                QTest::keyClick(types, Qt::Key_Down);
        }
        auto* name = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        // Ctrl+A selects any name the dialog filled in, so the typed path replaces it.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        // The dialog reads the folder and fills the name completer's list
        // from another thread: Save is enabled once the folder is known, and
        // a list that pops up late takes the first Enter to close.
        auto* buttons = window->findChild<QDialogButtonBox*>();
        // Up to 250 tries 20 ms apart, about 5 s; the loop ends as soon as the dialog hides after
        // accepting.
        for (int tries = 0; tries < 250 && window->isVisible(); ++tries) {
            const QList<QAbstractButton*> all = buttons->buttons();
            // Enter is pressed again on each try while an accepting button is enabled, since a
            // late completer list may take one press.
            if (std::any_of(all.begin(), all.end(), [buttons](QAbstractButton* button) {
                    return buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled();
                }))
                QTest::keyClick(name, Qt::Key_Return);
            else if (tries % 10 == 9) { // the dialog weighs the name again as it changes
                QTest::keyClick(name, Qt::Key_Space);
                QTest::keyClick(name, Qt::Key_Backspace);
            }
            QTest::qWait(20);
        }
    };
}

} // namespace

class TestWebFileInfo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void productPageAddress();
    void networkLoadedAtTheFirstCheck();
    void fetchedOnceAndKept();
    void statusAbove200_data();
    void statusAbove200();
    void failureWithoutAnswer_data();
    void failureWithoutAnswer();
    void redirectFollowedInGildcrestOnly();
    void trustedHttpsPage();

    void download_data();
    void download();
    void downloadFailures_data();
    void downloadFailures();
    void cancelledDownloadKeepsPartFile();
    void downloadStreamsToTheFile();
    void progressNeverMovesBack();
    void extensionFromChosenFilter_data();
    void extensionFromChosenFilter();
    void installQuestionNamesTheProgram_data();
    void installQuestionNamesTheProgram();
    void startsTheDownloadedProgram();
    void programThatCannotStart();
    void newerVersionWithoutDownloadAddress();
    void readMeOnRequest();
    void realBoxesAnsweredByKeys();

private:
    std::unique_ptr<WebFileInfo> component(const HttpTestServer& site, const UpdateSettings& settings,
                                           const QString& title = kGildcrestTitle);
    // Serves a newer version and its 3 MB file; runs the retrieval saving to `target`.
    void retrieve(WebFileInfo& info, ModalScript& script);

    // Made once for the run; trustAuthority lets the trusted server certificate pass verification
    // while the untrusted one still fails.
    testsupport::TestCertificates certificates_;
    testsupport::RecordedBoxes boxes_;
    QWidget owner_;
    // gildcrest's settings name a redirect tag and offer a read-me; fernwick's do neither.
    UpdateSettings gildcrest_ = gildcrestSettings();
    UpdateSettings fernwick_ = fernwickSettings();
    // Emptied of files before each test by init().
    QTemporaryDir folder_;
    // Set by the program-end callback in place of ending the test process.
    bool programEnded_ = false;
};

void TestWebFileInfo::initTestCase()
{
    // Every TLS case depends on these certificates, so without them the run stops here.
    QVERIFY2(certificates_.made(), "the openssl command could not make the test certificates");
    certificates_.trustAuthority();
}

void TestWebFileInfo::init()
{
    boxes_ = {};
    programEnded_ = false;
    // One folder for every test: the save dialog caches what it has read of
    // the disk and would not know a folder made afresh for each test.
    QDir folder(folder_.path());
    // Only files are removed; the folder itself is kept.
    for (const QString& file : folder.entryList(QDir::Files))
        QVERIFY(folder.remove(file));
    common::AppFrame::instance().setMessageSeam(&boxes_);
}

void TestWebFileInfo::cleanup()
{
    common::AppFrame::instance().setMessageSeam(nullptr);
    qunsetenv("QUINTMOOR_UPDATE_SITE");
}

std::unique_ptr<WebFileInfo> TestWebFileInfo::component(const HttpTestServer& site, const UpdateSettings& settings,
                                                       const QString& title)
{
    qputenv("QUINTMOOR_UPDATE_SITE", site.origin().toUtf8());
    auto info = std::make_unique<WebFileInfo>(settings, title, &owner_);
    info->setTimeLimits(1500ms, 1500ms);
    // Replaces ending the program, which would end the test process too, with a flag the tests
    // read.
    info->setProgramEnd([this] { programEnded_ = true; });
    return info;
}

void TestWebFileInfo::productPageAddress()
{
    // With no site set, the address is the public product page; with one set, the page path is
    // appended to that origin.
    qunsetenv("QUINTMOOR_UPDATE_SITE");
    QCOMPARE(WebFileInfo(gildcrest_, kGildcrestTitle, &owner_).HomeURL(),
             QUrl(QStringLiteral("https://www.quintmoor.example/Gildcrest.htm")));
    qputenv("QUINTMOOR_UPDATE_SITE", "http://127.0.0.1:8080");
    QCOMPARE(WebFileInfo(fernwick_, kFernwickTitle, &owner_).HomeURL(),
             QUrl(QStringLiteral("http://127.0.0.1:8080/Fernwick.htm")));
}

// A program that never checks for an update never loads Qt Network.
void TestWebFileInfo::networkLoadedAtTheFirstCheck()
{
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04")));
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUINTMOOR_UPDATE_SITE"), site.origin());
    probe.setProcessEnvironment(environment);
    // NETWORK_LOAD_PROBE names a helper program given by the build; its output must show the
    // library not loaded before the check and loaded after it, with one page request.
    probe.start(QStringLiteral(NETWORK_LOAD_PROBE));
    // Up to 20 s for the helper to finish.
    QTRY_COMPARE_WITH_TIMEOUT(probe.state(), QProcess::NotRunning, 20000);
    QCOMPARE(probe.readAllStandardOutput(), QByteArray("not loaded\nloaded\n"));
    QCOMPARE(site.requests("/Gildcrest.htm"), 1);
}

// The first fetch reads the page under the wait window; later ones give the
// same results at once, without a request and without a window.
void TestWebFileInfo::fetchedOnceAndKept()
{
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", site.url("/Gildcrest.exe").toString())));
    const auto info = component(site, gildcrest_);
    {
        // The scope ends this script before the second fetch, so the script below records only
        // what that fetch shows.
        ModalScript script;
        QVERIFY(info->FetchInfo());
        // script.seen lists the titles of the modal windows that came up: only the wait window.
        QCOMPARE(script.seen, QStringList{QStringLiteral("Please Wait")});
    }
    QVERIFY(info->Active());
    QCOMPARE(info->ProductVersion(), QStringLiteral("1.0.04"));
    QCOMPARE(info->ProductDateStr(), QStringLiteral("March 3, 2001"));
    QVERIFY(info->LastError().isEmpty());
    QVERIFY(boxes_.shown.isEmpty());

    // A fresh script: the kept results put up no window and make no second request.
    ModalScript script;
    QVERIFY(info->FetchInfo());
    QVERIFY(script.seen.isEmpty());
    QCOMPARE(site.requests("/Gildcrest.htm"), 1);
    QCOMPARE(info->ProductVersion(), QStringLiteral("1.0.04"));
}

void TestWebFileInfo::statusAbove200_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("404") << 404 << QByteArray("Not Found");
    QTest::newRow("500") << 500 << QByteArray("Internal Server Error");
    // 204 fails as well, though HTTP counts it as success.
    QTest::newRow("204") << 204 << QByteArray("No Content");
}

// The bare status code in the plain message, the reason text as the last
// error, no results; the next fetch asks the server again.
void TestWebFileInfo::statusAbove200()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    HttpTestServer site;
    site.serve("/Fernwick.htm", HttpRoute(productPage("1.0.01")).withStatus(status, reason));
    const auto info = component(site, fernwick_, kFernwickTitle);
    ModalScript script;

    QVERIFY(!info->FetchInfo());
    // The box text is the bare code, while LastError holds the reason text.
    QCOMPARE(boxes_.shown, (QList<ShownBox>{{"plain", kFernwickTitle, QString::number(status)}}));
    QCOMPARE(info->LastError(), QString::fromLatin1(reason));
    QVERIFY(!info->Active());
    QVERIFY(info->ProductVersion().isEmpty());

    // Failed results are not kept: the second fetch asks the server again.
    QVERIFY(!info->FetchInfo());
    QCOMPARE(site.requests("/Fernwick.htm"), 2);
    QVERIFY(script.unexpected.isEmpty());
}

void TestWebFileInfo::failureWithoutAnswer_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("refused connection") << "refused" << "refused";
    // The reasons quote the 1500 ms limit set in component() and the 1048576-byte page limit.
    QTest::newRow("server that never answers") << "silent" << "did not answer within 1500 milliseconds";
    QTest::newRow("page larger than 1 MiB") << "large" << "larger than 1048576 bytes";
    QTest::newRow("page larger than 1 MiB, no length") << "large, no length" << "larger than 1048576 bytes";
    QTest::newRow("redirect loop") << "loop" << "redirected more than 5 times";
    QTest::newRow("HTTP redirect loop") << "http loop" << "redirect";
    QTest::newRow("redirect to a local file") << "file" << "not a secure web address";
    QTest::newRow("certificate not trusted") << "untrusted" << "self-signed";
}

// A failure of the client: the "Exception" warning with the reason, which
// is also the last error; the results are empty.
void TestWebFileInfo::failureWithoutAnswer()
{
    QFETCH(QString, failure);
    QFETCH(QString, reasonPart);
    // Only the untrusted case serves over TLS, with the untrusted certificate.
    const bool tls = failure == QLatin1String("untrusted");
    // On the heap so the refused case can destroy the server once the component knows its origin,
    // leaving nothing listening there.
    auto site = std::make_unique<HttpTestServer>(tls ? std::optional(certificates_.untrusted()) : std::nullopt);
    // The loop and http loop rows redirect this path to itself, by a META line and by HTTP; the
    // file row names a local file as the redirect.
    const QByteArray path = "/Gildcrest.htm";
    if (failure == QLatin1String("silent"))
        site->serve(path, HttpRoute().neverAnswering());
    else if (failure.startsWith(QLatin1String("large")))
    {
        // The page plus 1024 x 1024 spaces, more than the 1048576-byte limit; one variant sends no
        // Content-Length, so the size shows only while reading.
        HttpRoute large(productPage("1.0.04") + QByteArray(1024 * 1024, ' '));
        site->serve(path, failure.endsWith(QLatin1String("no length")) ? large.withoutLength() : large);
    }
    else if (failure == QLatin1String("loop"))
        site->serve(path, HttpRoute(productPage("1.0.04", {}, metaLine("redirect", site->url(path).toEncoded()))));
    else if (failure == QLatin1String("http loop"))
        site->serve(path, HttpRoute().redirectingTo(site->url(path).toEncoded()));
    else if (failure == QLatin1String("file"))
        site->serve(path, HttpRoute(productPage("1.0.04", {}, metaLine("redirect", "file:///etc/hostname"))));
    else
        site->serve(path, HttpRoute(productPage("1.0.04")));
    auto info = component(*site, gildcrest_);
    if (failure == QLatin1String("refused"))
        site.reset();
    ModalScript script;

    // Even the silent server must fail well within 10 s, as the 1500 ms limit allows.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!info->FetchInfo());
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY2(info->LastError().contains(reasonPart, Qt::CaseInsensitive), qPrintable(info->LastError()));
    // One warning box, its text built from LastError and a closing period.
    QCOMPARE(boxes_.shown,
             (QList<ShownBox>{{"warning", "Exception",
                               "Error retrieving update information.\rException: " + info->LastError() + "."}}));
    QVERIFY(!info->Active());
    QVERIFY(info->ProductVersion().isEmpty());
    // The first request plus 5 followed redirects; one more would pass the limit named in the
    // reason.
    if (failure == QLatin1String("loop"))
        QCOMPARE(site->requests(path), 6);
    QVERIFY(script.unexpected.isEmpty());
}

// gildcrest reads the page that its product page names instead; fernwick
// keeps the first page's results.
void TestWebFileInfo::redirectFollowedInGildcrestOnly()
{
    HttpTestServer site;
    // The same redirect line on both product pages; only gildcrest's settings name the redirect
    // tag.
    const QByteArray moved = metaLine("redirect", site.url("/moved.htm").toEncoded());
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", {}, moved)));
    site.serve("/Fernwick.htm", HttpRoute(productPage("1.0.01", {}, moved)));
    site.serve("/moved.htm", HttpRoute(productPage("2.0")));

    const auto gildcrest = component(site, gildcrest_);
    QVERIFY(gildcrest->FetchInfo());
    QCOMPARE(gildcrest->ProductVersion(), QStringLiteral("2.0"));
    const auto fernwick = component(site, fernwick_, kFernwickTitle);
    QVERIFY(fernwick->FetchInfo());
    QCOMPARE(fernwick->ProductVersion(), QStringLiteral("1.0.01"));
    // Only gildcrest read the moved page.
    QCOMPARE(site.requests("/moved.htm"), 1);
}

void TestWebFileInfo::trustedHttpsPage()
{
    // Serves over TLS with the certificate the trusted authority vouches for.
    HttpTestServer site(certificates_.trusted());
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04")));
    const auto info = component(site, gildcrest_);
    QVERIFY2(info->FetchInfo(), qPrintable(info->LastError()));
    QCOMPARE(info->ProductVersion(), QStringLiteral("1.0.04"));
    // The fetch really went over https.
    QVERIFY(site.origin().startsWith(QLatin1String("https://")));
}

void TestWebFileInfo::retrieve(WebFileInfo& info, ModalScript& script)
{
    // A failed fetch stops the test here, naming its LastError.
    QVERIFY2(info.FetchInfo(), qPrintable(info.LastError()));
    info.RetrieveAndInstall();
    // Waits, handling messages, until the script reports itself finished.
    QTRY_VERIFY(script.finished());
    // Any window listed as unexpected fails the test, named in the message.
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(", ")));
}

void TestWebFileInfo::download_data()
{
    QTest::addColumn<bool>("sendLength");
    QTest::addColumn<bool>("checksum");
    // Content-Length present or absent, and a SHA-256 meta line that matches the file.
    QTest::newRow("with Content-Length") << true << false;
    QTest::newRow("without Content-Length") << false << false;
    QTest::newRow("with a matching SHA-256") << true << true;
}

// 3 MB written to the chosen file as they arrive, then the install question.
void TestWebFileInfo::download()
{
    QFETCH(bool, sendLength);
    QFETCH(bool, checksum);
    const QByteArray file = updateFile(3'000'000);
    HttpTestServer site;
    // Upper-case hex, against sha256Hex's lower case.
    const QByteArray sha = checksum ? metaLine("sha256", sha256Hex(file).toUpper()) : QByteArray();
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", site.url("/files/Gildcrest.exe").toString(), sha)));
    // Sent in 256 KiB pieces, with or without the length header.
    site.serve("/files/Gildcrest.exe", sendLength ? HttpRoute(file).inPieces(256 * 1024) : HttpRoute(file).inPieces(256 * 1024).withoutLength());
    const auto info = component(site, gildcrest_);
    const QString target = folder_.filePath(QStringLiteral("Gildcrest.exe"));
    boxes_.answers = {true, false}; // download, install later

    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(target));
    retrieve(*info, script);

    // Only two recorded boxes: the save dialog and the progress window are met by the script, not
    // the seam.
    QCOMPARE(boxes_.captions(), (QStringList{"Update Available", "Install Update"}));
    QCOMPARE(boxes_.shown.first().text,
             QStringLiteral("Current version is 1.0.03.\rVersion 1.0.04 is available.\rDownload the update?"));
    // The progress window came up during the transfer.
    QVERIFY(script.seen.contains(QStringLiteral("Download Progress")));
    QCOMPARE(testsupport::readBytes(target), file);
    // Installing was declined, so the program does not end.
    QVERIFY(!programEnded_);
}

void TestWebFileInfo::downloadFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("500") << "500" << "Internal Server Error";
    QTest::newRow("SHA-256 mismatch") << "checksum"
                                      << "The downloaded file does not match the SHA-256 checksum of the product page";
    QTest::newRow("server silent mid-way") << "stall" << "The server sent nothing for 1500 milliseconds";
    QTest::newRow("plain http download from an https page") << "insecure" << "not a secure web address";
    QTest::newRow("disk full") << "full" << "File too large";
}

// Each ends in the "Download Error" box with its reason; the install
// question is never asked.
void TestWebFileInfo::downloadFailures()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    const QByteArray file = updateFile(3'000'000);
    // Only the insecure case serves the page over https; its download address then points at
    // plainSite's plain http.
    auto site = std::make_unique<HttpTestServer>(failure == QLatin1String("insecure")
                                                     ? std::optional(certificates_.trusted())
                                                     : std::nullopt);
    HttpTestServer plainSite;
    const QString address = (failure == QLatin1String("insecure") ? plainSite : *site)
                                .url("/Gildcrest.exe")
                                .toString();
    // A checksum of other bytes, so the file can never match.
    const QByteArray sha = failure == QLatin1String("checksum") ? metaLine("sha256", sha256Hex("other")) : "";
    site->serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", address, sha)));
    // Each row starts from the whole file; 500 replaces it with an error page, and stall stops
    // sending after the first 1,000,000 bytes.
    HttpRoute route(file);
    if (failure == QLatin1String("500"))
        route = HttpRoute("failed").withStatus(500, "Internal Server Error");
    if (failure == QLatin1String("stall"))
        route.stallingAfter(1'000'000);
    site->serve("/Gildcrest.exe", route);
    // plainSite serves the same route but must see no request: the insecure address is refused
    // before connecting, and the other rows download from site.
    plainSite.serve("/Gildcrest.exe", route);
    const auto info = component(*site, gildcrest_);
    const QString target = folder_.filePath(QStringLiteral("Gildcrest.exe"));

    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(target));
    {
        // A disk that fills up after 1 MB: the process may write no more.
        std::optional<FileSizeLimit> full;
        // The limit lasts only through the retrieval, so the checks below read files freely.
        if (failure == QLatin1String("full"))
            full.emplace(1'000'000);
        retrieve(*info, script);
    }

    QVERIFY2(info->LastError().contains(reason), qPrintable(info->LastError()));
    // The box puts LastError and a period inside quotes.
    QCOMPARE(boxes_.shown.last(),
             (ShownBox{"warning", "Download Error",
                       "Error occurred while downloading update.\rError: \"" + info->LastError() + ".\""}));
    // No install question after any failure.
    QVERIFY(!boxes_.captions().contains(QStringLiteral("Install Update")));
    if (failure == QLatin1String("500"))
        QCOMPARE(QFileInfo(target).size(), 0); // the error page is not the update
    // The bytes received before the stall stay in the file.
    if (failure == QLatin1String("stall"))
        QCOMPARE(testsupport::readBytes(target), file.left(1'000'000));
    QCOMPARE(plainSite.requests("/Gildcrest.exe"), 0);
}

// Cancel (by its accelerator) aborts the transfer: the "Download Error" box
// with the client's reason, and the part already written stays.
void TestWebFileInfo::cancelledDownloadKeepsPartFile()
{
    const QByteArray file = updateFile(3'000'000);
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", site.url("/Gildcrest.exe").toString())));
    site.serve("/Gildcrest.exe", HttpRoute(file).inPieces(64 * 1024, 50));
    const auto info = component(site, gildcrest_);
    const QString target = folder_.filePath(QStringLiteral("Gildcrest.exe"));

    ModalScript script({QStringLiteral("Please Wait")});
    script.then(QStringLiteral("Save As"), saveAs(target))
        .then(QStringLiteral("Download Progress"), [](QWidget* progress) {
            // Cancel only once the bar shows progress, so part of the file has been written.
            QTRY_VERIFY(progress->findChild<QProgressBar*>()->value() > 0);
            QTest::keyClick(progress, Qt::Key_C, Qt::AltModifier);
        });
    retrieve(*info, script);

    QCOMPARE(boxes_.shown.last().caption, QStringLiteral("Download Error"));
    QCOMPARE(boxes_.shown.last().text,
             "Error occurred while downloading update.\rError: \"" + info->LastError() + ".\"");
    // The reason comes from the client and mentions cancelling.
    QVERIFY(info->LastError().contains(QLatin1String("cancel"), Qt::CaseInsensitive));
    const QByteArray kept = testsupport::readBytes(target);
    // Some but not all of the file was written, and what was written is its start.
    QVERIFY(kept.size() > 0 && kept.size() < file.size());
    QCOMPARE(kept, file.left(kept.size()));
}

// Kilobytes of the process's memory in RAM from /proc/self/status: "VmRSS"
// now, "VmHWM" the peak.
qint64 residentKiB(const QByteArray& field)
{
    // A line such as "VmRSS:   51234 kB" gives 51234: the text after the colon, trimmed, up to the
    // first space; a missing field gives -1.
    const QList<QByteArray> lines = testsupport::readBytes(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The file is written as it arrives: the program's memory does not grow by
// the size of the download.
void TestWebFileInfo::downloadStreamsToTheFile()
{
    // The update comes from a server in another process, which sends as fast
    // as the connection takes: a program that let the transfer run ahead of
    // its writing would hold most of the file in memory.
    constexpr int kSize = 48 * 1024 * 1024;
    // Its folder is filled before start(), which returns a problem text, or an empty string on
    // success.
    StaticWebServer files;
    QFile served(QDir(files.folder()).filePath(QStringLiteral("Gildcrest.exe")));
    QVERIFY(served.open(QIODevice::WriteOnly));
    // 48 MiB, written in one call.
    QCOMPARE(served.write(updateFile(kSize)), qint64(kSize));
    served.close();
    const QString problem = files.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", files.origin() + QStringLiteral("/Gildcrest.exe"))));
    const auto info = component(site, gildcrest_);
    const QString target = folder_.filePath(QStringLiteral("Gildcrest.exe"));
    boxes_.answers = {true, false};
    QVERIFY(info->FetchInfo());

    // Counting the peak from here.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    QVERIFY(clearRefs.open(QIODevice::WriteOnly));
    // Writing 5 to clear_refs resets the kernel's peak resident size, so VmHWM afterwards counts
    // only from here.
    clearRefs.write("5");
    clearRefs.close();
    // Resident size before the retrieval, the base of the growth.
    const qint64 before = residentKiB("VmRSS");
    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(target));
    retrieve(*info, script);
    const qint64 growth = residentKiB("VmHWM") - before;

    QCOMPARE(QFileInfo(target).size(), kSize);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed memory in quarantine, so the resident size
    // here tells nothing about buffering; the normal build checks it.
    Q_UNUSED(growth);
    QSKIP("resident memory is not measured under AddressSanitizer");
#else
    // The limit is a third of the file: 48 x 1024 x 1024 / 1024 / 3 = 16384 KiB.
    QVERIFY2(growth < kSize / 1024 / 3, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
#endif
}

void TestWebFileInfo::progressNeverMovesBack()
{
    common::TWebDlProgress progress(&owner_);
    auto* bar = progress.findChild<QProgressBar*>();
    auto* received = progress.findChild<QLabel*>(QStringLiteral("lblReceived"));
    // 1,234,567 of 3,000,000 is 41.15 %, shown as 41.
    progress.showReceived(1'234'567, 3'000'000);
    QCOMPARE(received->text(), QStringLiteral("1,234,567 of 3,000,000 bytes received."));
    QCOMPARE(bar->value(), 41);
    // A server that announces another length half-way does not pull the bar back.
    progress.showReceived(1'300'000, 6'000'000);
    // The new total would give 21 %, below 41, so the bar stays while the text follows the new
    // numbers.
    QCOMPARE(bar->value(), 41);
    QCOMPARE(received->text(), QStringLiteral("1,300,000 of 6,000,000 bytes received."));
    // A total of -1, unknown, leaves out the "of" part.
    progress.showReceived(999, -1);
    QCOMPARE(received->text(), QStringLiteral("999 bytes received."));
}

void TestWebFileInfo::extensionFromChosenFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterDowns");
    QTest::addColumn<QString>("saved");
    // The filter counted below the first: Application adds .EXE, Zipped File .ZIP, All Files
    // nothing; a name typed with its own extension keeps it.
    QTest::newRow("Application, no extension") << "update" << 0 << "update.EXE";
    QTest::newRow("Zipped File, no extension") << "update" << 1 << "update.ZIP";
    QTest::newRow("All Files, no extension") << "update" << 2 << "update";
    QTest::newRow("Application, own extension") << "update.bin" << 0 << "update.bin";
}

void TestWebFileInfo::extensionFromChosenFilter()
{
    QFETCH(QString, typed);
    QFETCH(int, filterDowns);
    QFETCH(QString, saved);
    const QByteArray file = updateFile(1000);
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", site.url("/Gildcrest.exe").toString())));
    site.serve("/Gildcrest.exe", HttpRoute(file));
    const auto info = component(site, gildcrest_);
    boxes_.answers = {true, false};

    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(folder_.filePath(typed), filterDowns));
    retrieve(*info, script);

    // Exactly one file, under the name the filter gives.
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{saved});
    QCOMPARE(testsupport::readBytes(folder_.filePath(saved)), file);
}

void TestWebFileInfo::installQuestionNamesTheProgram_data()
{
    QTest::addColumn<bool>("isGildcrest");
    QTest::addColumn<QString>("title");
    QTest::newRow("gildcrest") << true << kGildcrestTitle;
    QTest::newRow("fernwick") << false << kFernwickTitle;
}

void TestWebFileInfo::installQuestionNamesTheProgram()
{
    QFETCH(bool, isGildcrest);
    QFETCH(QString, title);
    HttpTestServer site;
    const QString page = isGildcrest ? QStringLiteral("/Gildcrest.htm") : QStringLiteral("/Fernwick.htm");
    // Version 9.0 is newer than either program's version.
    site.serve(page.toLatin1(), HttpRoute(productPage("9.0", site.url("/update.zip").toString())));
    // A two-byte body is enough: the test ends at the install question.
    site.serve("/update.zip", HttpRoute("PK"));
    const auto info = component(site, isGildcrest ? gildcrest_ : fernwick_, title);
    boxes_.answers = {true, false};

    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(folder_.filePath(QStringLiteral("update.zip"))));
    retrieve(*info, script);

    QCOMPARE(boxes_.shown.last(),
             (ShownBox{"question", "Install Update",
                       "Do you want to install the update now?\rThis will close " + title + "."}));
    // No to installing keeps the program running.
    QVERIFY(!programEnded_);
}

// Yes to installing: the downloaded program becomes runnable only then,
// runs with the page's parameters, and the program ends.
void TestWebFileInfo::startsTheDownloadedProgram()
{
    const QString marker = folder_.filePath(QStringLiteral("ran"));
    HttpTestServer site;
    // runparams gives the downloaded program its arguments: --quiet and the marker path.
    site.serve("/Gildcrest.htm",
               HttpRoute(productPage("1.0.04", site.url("/setup.sh").toString(),
                                     metaLine("runparams", ("--quiet " + marker).toUtf8()))));
    // The script writes its first argument into the file named by its second, so a run leaves
    // "--quiet" in the marker.
    site.serve("/setup.sh", HttpRoute("#!/bin/sh\necho \"$1\" > \"$2\"\n"));
    const auto info = component(site, gildcrest_);
    const QString target = folder_.filePath(QStringLiteral("setup.sh"));
    // Yes to downloading and Yes to installing.
    boxes_.answers = {true, true};
    bool runnableBeforeYes = true;
    // Called as each question comes up; at the install question the saved file must not yet be
    // executable.
    boxes_.onQuestion = [&](const QString& caption) {
        if (caption == QLatin1String("Install Update"))
            runnableBeforeYes = QFileInfo(target).isExecutable();
    };

    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(target));
    retrieve(*info, script);

    QVERIFY(!runnableBeforeYes);
    QVERIFY(programEnded_);
    // The started program runs apart from this process, so the marker is polled for.
    QTRY_COMPARE(testsupport::readBytes(marker), QByteArray("--quiet\n"));
}

void TestWebFileInfo::programThatCannotStart()
{
    HttpTestServer site;
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", site.url("/setup.sh").toString())));
    // An interpreter that does not exist, so starting the saved file fails.
    site.serve("/setup.sh", HttpRoute("#!/no/such/interpreter\n"));
    const auto info = component(site, gildcrest_);
    boxes_.answers = {true, true};

    ModalScript script;
    script.then(QStringLiteral("Save As"), saveAs(folder_.filePath(QStringLiteral("setup.sh"))));
    retrieve(*info, script);

    // Starting fails with its own warning, and the program keeps running.
    QCOMPARE(boxes_.shown.last(), (ShownBox{"warning", "Error", "Can not start program."}));
    QVERIFY(!programEnded_);
}

// A newer version that names no download: said so, and no download offered.
void TestWebFileInfo::newerVersionWithoutDownloadAddress()
{
    HttpTestServer site;
    site.serve("/Fernwick.htm", HttpRoute(productPage("1.0.01")));
    const auto info = component(site, fernwick_, kFernwickTitle);
    ModalScript script;
    QVERIFY(info->FetchInfo());
    info->RetrieveAndInstall();
    // One warning in place of the download question.
    QCOMPARE(boxes_.shown,
             (QList<ShownBox>{{"warning", "Update Available",
                               "Current version is 1.0.00.\rVersion 1.0.01 is available.\r"
                               "The product page names no address to download it from."}}));
    QVERIFY(script.unexpected.isEmpty());
}

// gildcrest offers the read-me first; Yes shows it, Enter closes it, and
// the download question follows. fernwick offers none.
void TestWebFileInfo::readMeOnRequest()
{
    HttpTestServer site;
    const QByteArray readMe = metaLine("readme", site.url("/readme.txt").toEncoded());
    site.serve("/Gildcrest.htm", HttpRoute(productPage("1.0.04", site.url("/g.exe").toString(), readMe)));
    site.serve("/Fernwick.htm", HttpRoute(productPage("1.0.01", site.url("/f.exe").toString(), readMe)));
    site.serve("/readme.txt", HttpRoute("What is new in 1.0.04\r\nFaster charts.\r\n"));
    const auto gildcrest = component(site, gildcrest_);
    // Yes to seeing the read-me, No to the download question that follows.
    boxes_.answers = {true, false};
    QString shownText;

    ModalScript script;
    // Reads the text shown and closes the window with Enter.
    script.then(QStringLiteral("Read Me"), [&shownText](QWidget* window) {
        shownText = window->findChild<QPlainTextEdit*>()->toPlainText();
        QTest::keyClick(window, Qt::Key_Return);
    });
    retrieve(*gildcrest, script);
    // The wait window comes up twice before the read-me window.
    QCOMPARE(script.seen, (QStringList{"Please Wait", "Please Wait", "Read Me"}));
    // CR LF in the served file is shown as LF.
    QCOMPARE(shownText, QStringLiteral("What is new in 1.0.04\nFaster charts.\n"));
    QCOMPARE(boxes_.shown.first().text, QStringLiteral("Current version is 1.0.03.\rVersion 1.0.04 is available.\r"
                                                      "Would you like to view the ReadMe file?"));
    // Both questions carry the same caption: the read-me offer, then the download question.
    QCOMPARE(boxes_.captions(), (QStringList{"Update Available", "Update Available"}));

    boxes_ = {};
    // fernwick gets a single answer, No, to its single question: it offers no read-me.
    boxes_.answers = {false};
    const auto fernwick = component(site, fernwick_, kFernwickTitle);
    QVERIFY(fernwick->FetchInfo());
    fernwick->RetrieveAndInstall();
    QCOMPARE(boxes_.shown.size(), 1);
    QVERIFY(boxes_.shown.first().text.endsWith(QLatin1String("Download the update?")));
    // Only gildcrest fetched the read-me.
    QCOMPARE(site.requests("/readme.txt"), 1);
}

// The real boxes, answered with the keyboard: Alt+Y to download, Escape to
// leave the installation for later.
void TestWebFileInfo::realBoxesAnsweredByKeys()
{
    // Real message boxes from here on; the script answers them by title.
    common::AppFrame::instance().setMessageSeam(nullptr);
    const QByteArray file = updateFile(100'000);
    HttpTestServer site;
    site.serve("/Fernwick.htm", HttpRoute(productPage("1.0.01", site.url("/Fernwick.exe").toString())));
    site.serve("/Fernwick.exe", HttpRoute(file));
    const auto info = component(site, fernwick_, kFernwickTitle);
    const QString target = folder_.filePath(QStringLiteral("Fernwick.exe"));
    QStringList texts;
    const auto answer = [&texts](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [&texts, key, modifiers](QWidget* window) {
            // The text as the real box shows it, for the check at the end.
            texts << qobject_cast<QMessageBox*>(window)->text();
            QTest::keyClick(window, key, modifiers);
        };
    };

    ModalScript script;
    script.then(QStringLiteral("Update Available"), answer(Qt::Key_Y, Qt::AltModifier))
        .then(QStringLiteral("Save As"), saveAs(target))
        .then(QStringLiteral("Install Update"), answer(Qt::Key_Escape, Qt::NoModifier));
    retrieve(*info, script);

    // The real boxes split lines with \n where the recorded ones got \r.
    QCOMPARE(texts, (QStringList{"Current version is 1.0.00.\nVersion 1.0.01 is available.\nDownload the update?",
                                 "Do you want to install the update now?\nThis will close Fernwick, 1.0.00."}));
    QCOMPARE(testsupport::readBytes(target), file);
    // Escape left the installation for later.
    QVERIFY(!programEnded_);
}

QTEST_MAIN(TestWebFileInfo)
#include "tst_web_file_info.moc"
