// Stands in for a program in the update check's tests: says on standard
// output whether Qt Network is loaded once the program's update check
// exists, and again after its first check.
#include "app_frame.h"
#include "message_seam.h"
#include "web_file_info.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

bool networkLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Network");
}

void say(bool loaded)
{
    std::puts(loaded ? "loaded" : "not loaded");
    std::fflush(stdout);
}

class NoBoxes final : public common::MessageSeam {
public:
    void information(QWidget*, const QString&) override {}
    void plain(QWidget*, const QString&, const QString&) override {}
    void warning(QWidget*, const QString&, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return false; }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    NoBoxes noBoxes;
    common::AppFrame::instance().setMessageSeam(&noBoxes);
    common::UpdateSettings settings;
    settings.currentVersion = QStringLiteral("1.0.03");
    settings.productPagePath = QStringLiteral("/Gildcrest.htm");
    common::WebFileInfo info(settings, QStringLiteral("Gildcrest"), nullptr);
    say(networkLoaded());
    info.FetchInfo();
    say(networkLoaded());
    return 0;
}
