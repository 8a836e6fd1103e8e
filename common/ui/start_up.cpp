#include "start_up.h"

#include "app_frame.h"
#include "program_style.h"
#include "single_instance.h"
#include "splash_screen.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

#include <optional>

namespace common {

void nameTheApplication(const ProgramDescription& program)
{
    QCoreApplication::setApplicationName(program.name);
}

// The fraction calculator, the disclaimer, the update wizard and the about
// boxes are made afresh each time they open, so the start-up makes none of
// them.
int runProgram(int argc, char* argv[], const ProgramDescription& (*program)(),
               const std::function<std::unique_ptr<QWidget>()>& makeMainWindow)
{
    QApplication app(argc, argv);
    // The program's style before its first window, so that no window is
    // polished twice.
    ProgramStyle::instance();
    const ProgramDescription& description = program();

    const QPointer<TSplashScreen> splash = showSplashScreen(description.splash, description.title);
    // A copy that ends early, or a main window closed within the interval,
    // leaves the splash to go with the program.
    const auto removeSplash = qScopeGuard([&splash] { delete splash; });

    nameTheApplication(description);

    // The title is the key of the one-copy lock, so it is set before the
    // guard asks for the lock.
    std::optional<SingleInstance> singleInstance;
    if (description.singleCopy) {
        singleInstance.emplace(description.title);
        if (!singleInstance->isFirstCopy()) {
            singleInstance->bringFirstCopyToFront();
            return 0;
        }
    }
    // The regional settings are read once, before any window shows a number.
    AppFrame::instance();

    const std::unique_ptr<QWidget> mainWindow = makeMainWindow();
    if (singleInstance)
        QObject::connect(&*singleInstance, &SingleInstance::comeForwardRequested, mainWindow.get(),
                         [window = mainWindow.get()] { bringToFront(window); });
    // A splash tick that fell due while the window was being built is
    // handled here, before the message loop.
    QCoreApplication::processEvents();

    showMainWindow(*mainWindow, description.title);
    return QApplication::exec();
}

} // namespace common
