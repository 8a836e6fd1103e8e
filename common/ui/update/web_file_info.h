#pragma once

#include "update_page.h"
#include "update_settings.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QWidget;

namespace common {

// The update check of one main window: it reads the version information
// that the maker publishes on the product's page, and on request downloads
// the newer version and starts it, with its own wait, progress and
// question windows. Its results persist for the run once a fetch succeeded.
class WebFileInfo : public QObject {
    Q_OBJECT

public:
    // `applicationTitle` is the caption of its plain messages and is named
    // in the install question.
    WebFileInfo(const UpdateSettings& settings, const QString& applicationTitle, QWidget* owner);
    ~WebFileInfo() override;

    // Makes the product page's results available: at once when an earlier
    // fetch succeeded, else by fetching the page under a wait window.
    // False when it failed; LastError then says why.
    bool FetchInfo();
    // The whole download-and-start sequence with its own dialogs.
    void RetrieveAndInstall();

    bool Active() const { return active_; }
    const QString& ProductVersion() const { return info_.ProductVersion; }
    const QString& ProductDateStr() const { return info_.ProductDateStr; }
    const QString& LastError() const { return lastError_; }

    // The product page's address (QUINTMOOR_UPDATE_SITE read at creation).
    const QUrl& HomeURL() const { return homeUrl_; }

    // The limits on the server's time: the product page and the read-me
    // must have come within the request limit, and a download fails when
    // the server stays silent for longer than the silence limit.
    void setTimeLimits(std::chrono::milliseconds request, std::chrono::milliseconds silence);
    // What ends the program once the update has been started; a test puts
    // a recorder in its place.
    void setProgramEnd(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

private:
    bool fetchPage(const QUrl& address);
    void failFetch(const QString& reason);
    void offerReadMe();
    bool download(const QString& target);
    void install(const QString& file);
    QString refusedAddress(const QUrl& address) const;
    QString availableText() const;

    const UpdateSettings& settings_;
    QString applicationTitle_;
    QWidget* owner_;
    QUrl homeUrl_;
    ProductPageInfo info_;
    QString downloadFileName_;
    QString lastError_;
    bool active_ = false;
    std::chrono::milliseconds requestLimit_{30000};
    std::chrono::milliseconds silenceLimit_{60000};
    std::function<void()> endProgram_;
};

} // namespace common
