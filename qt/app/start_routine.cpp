#include "common/handlers/reason_texts.h"
#include "qt/app/display_watch.h"
#include "qt/app/end_signals.h"
#include "qt/app/program.h"
#include "qt/app/qt_start_settings.h"
#include "qt/posix/program_location.h"
#include "qt/system/fatal_error.h"
#include "qt/system/log.h"
#include "qt/window/text_formats.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace vintrale::qt {

namespace {

// A request to end the program (SIGTERM, SIGINT), answered from whichever event loop runs.
void answerEndRequest(Program* program) {
    if (isEndingFatally()) {
        // The error box stands for an end already decided: it comes now, the same way.
        endFatally();
    }
    // The orderly end, as "退出程序" takes it: the window's destruction ends every loop, a box's
    // too. A second request while the first is handled changes nothing: it is queued. Before
    // the window exists only a fatal error's box can run a loop.
    if (program != nullptr && program->hasMainWindow() &&
        !program->mainWindow().isClosedForGood()) {
        program->mainWindow().destroyQueued();
    }
}

} // namespace

int startRoutine(const char* programName) {
    // From the first moment: a request to end is kept until a loop can answer it.
    EndOnSignals endOnSignals;
    // The program takes no command line, so Qt's own options (-reverse, -style, -session, ...)
    // must not reach it either: Qt sees the program's name and nothing else. The name still names
    // the windows' class for the window manager.
    std::string name = programName != nullptr ? programName : "vintrale";
    char* qtArguments[] = {name.data(), nullptr};
    int qtArgumentCount = 1;
    QtStartSettings startSettings;
    DisplayWatch displayWatch(splitExecutablePath(name).executableName);
    QApplication application(qtArgumentCount, qtArguments);
    displayWatch.release();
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
            logReasons().note(ReasonTopic::start,
                              why::staysInWorkingFolder(*folder, std::strerror(reason)));
        }
    }

    Program* running = nullptr;
    endOnSignals.answerFromEventLoop([&running] { answerEndRequest(running); });
    Program program(std::move(location),
                    StartupSteps{.applySkin = true, .refuseSecondInstance = true});
    running = &program;
    program.createMainWindow();
    // From the created event on: the window's end ends every event loop, the main one and that
    // of a box still waiting (the start-up's refusal), and the loop is not entered any more.
    // exit() rather than quit(): quit() asks every window to close first, and a tray icon's
    // window can refuse, which would leave the loop running with nothing on screen.
    QObject::connect(&program.mainWindow(), &MainWindow::closedForGood, &application,
                     [] { QCoreApplication::exit(0); });
    program.loadMainWindow();
    if (!program.mainWindow().isClosedForGood()) {
        QApplication::exec();
    }
    program.exitCleanup();
    // Bound by the skin step at start-up; unloaded only after the exit clean-up.
    program.system().skinEngine().unload();
    return 0;
}

} // namespace vintrale::qt
