#include "app/end_signals.h"
#include "app/program.h"
#include "app/qt_start_settings.h"
#include "platform/log.h"
#include "platform/program_location.h"
#include "window/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace vintrale {

int startRoutine(const char* programName) {
    // The program takes no command line, so Qt's own options (-reverse, -style, -session, ...)
    // must not reach it either: Qt sees the program's name and nothing else. The name still names
    // the windows' class for the window manager.
    std::string name = programName != nullptr ? programName : "vintrale";
    char* qtArguments[] = {name.data(), nullptr};
    int qtArgumentCount = 1;
    QtStartSettings startSettings;
    QApplication application(qtArgumentCount, qtArguments);
    startSettings.restore();
    // Hiding to the tray hides the last window; only the window's destruction ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    // Qt's own texts (the edit boxes' context menus) in Chinese too, like every text of ours,
    // whatever the system language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    ProgramLocation location = currentProgramLocation();
    if (const auto folder = workingFolderOf(location)) {
        // Relative paths of ours resolve beside the executable, wherever it was started from.
        if (chdir(folder->c_str()) != 0) {
            const int reason = errno;
            qCWarning(vintraleStart)
                << "stays in its working folder, not" << QString::fromStdString(*folder) << "-"
                << std::strerror(reason);
        }
    }

    Program program(std::move(location),
                    StartupSteps{.applySkin = true, .refuseSecondInstance = true});
    // Before the window loads: a signal during its start-up boxes is answered once a loop runs.
    // A second signal while the first is handled changes nothing: the destruction is queued.
    // Before the window exists only a fatal box can run a loop, and that road ends the process.
    EndOnSignals endOnSignals([&program] {
        if (program.hasMainWindow() && !program.mainWindow().isClosedForGood()) {
            program.mainWindow().destroyQueued();
        }
    });
    program.loadMainWindow();
    if (!program.mainWindow().isClosedForGood()) {
        // exit() rather than quit(): quit() asks every window to close first, and a tray icon's
        // window can refuse, which would leave the loop running with nothing on screen.
        QObject::connect(&program.mainWindow(), &MainWindow::closedForGood, &application,
                         [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }
    program.exitCleanup();
    // Bound by the skin step at start-up; unloaded only after the exit clean-up.
    program.system().skinLibrary().unload();
    return 0;
}

} // namespace vintrale
