/*
 * Drives the window's copy and trend commands and the shell-open helper through a running tray
 * program, and checks what they leave outside it: what lands on the system clipboard and which
 * addresses reach the desktop's URL opener. Commands installs a UrlCatcher as the desktop's
 * handler for the http scheme before each test and removes it after. As a result,
 * QDesktopServices::openUrl calls for http addresses are recorded instead of starting a browser.
 * The copy test puts foreign data in more than one format on the clipboard first, so a refused
 * copy can be told apart from one that wrote.
 */
#include "common/handlers/copy_and_trend.h"
#include "qt/results_box/results_box.h"
#include "qt/system/shell_open.h"
#include "qt/system/utf8.h"
#include "tests/support/tray_program.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace vintrale::qt {
namespace {

// Stands in for the browser: keeps every address the desktop was asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open, in call order; each test starts from a fresh fixture, so counts
    // begin at zero unless a loop clears it.
    QList<QUrl> opened;
public slots:
    // Qt calls this slot by the name given to setUrlHandler, so renaming it breaks the routing
    // without a compile error.
    void open(const QUrl& url) { opened.append(url); }
};

// Five lines in the box's ticket layout, each ending in a line break, used as the text to copy.
const QString fiveTickets = QStringLiteral("03 07 12 19 25 31 +09\n"
                                           "01 02 05 17 22 33 +16\n"
                                           "04 09 10 11 28 30 +01\n"
                                           "06 08 13 20 24 29 +12\n"
                                           "02 14 15 18 21 32 +05\n");

// Something else on the clipboard, in more than one format.
void putForeignClipboard() {
    // The clipboard takes ownership of the QMimeData given to setMimeData, so it is allocated here
    // and never deleted by the test.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("earlier text"));
    // The HTML format is what the refused-copy row checks survives, proving the earlier content
    // was left whole rather than overwritten.
    data->setHtml(QStringLiteral("<b>earlier</b>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

class Commands : public TrayProgram {
protected:
    void SetUp() override {
        TrayProgram::SetUp();
        // Unsetting in TearDown, before the base tear-down, keeps anything that runs later from
        // routing http addresses to this fixture's catcher once it is destroyed.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        TrayProgram::TearDown();
    }
    UrlCatcher browser;
};

// One row of the copy table: the run state to set, the box's text, whether the clipboard refuses
// writes, the single message box expected and whether the text should end up on the clipboard.
struct CopyCase {
    const char* what;
    bool idle;
    QString boxText;
    bool clipboardRefuses;
    Box expected;
    bool expectCopied;
};

// What the copy handler decides is its own test's; here, what the clipboard holds afterwards: the
// box's text as plain text alone, or, when the clipboard refuses, what it held before.
TEST_F(Commands, CopyPutsThePlainTextOnTheClipboardOrLeavesItAlone) {
    const Box copied{QStringLiteral("复制成功！"), QStringLiteral("恭喜！"),
                     MessageStyle::information};
    const Box notCopied{QStringLiteral("复制没有成功！"), QStringLiteral("对不起！"),
                        MessageStyle::information};
    const CopyCase cases[] = {
        {"idle, tickets", true, fiveTickets, false, copied, true},
        {"idle, clipboard refusing", true, fiveTickets, true, notCopied, false},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeded for each row, so text copied by an earlier row cannot pass for this row's
        // result.
        putForeignClipboard();
        program.runState().isIdle = c.idle;
        // Lives to the end of the loop body, so a refusal asked for by one row does not carry into
        // the next.
        const testing::RefusingClipboard refusing(c.clipboardRefuses);
        window().resultsBox()->setPlainText(c.boxText);
        // Cleared after setup so only boxes raised by the click are compared.
        shown.clear();

        window().copyButton()->click();

        EXPECT_EQ(shown, std::vector<Box>{c.expected});
        const QMimeData* now = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(now, nullptr);
        if (c.expectCopied) {
            EXPECT_EQ(now->text(), c.boxText);
            // A successful copy leaves exactly one format, so the foreign HTML from before must be
            // gone.
            EXPECT_EQ(now->formats(), QStringList{QStringLiteral("text/plain")});
        } else {
            EXPECT_EQ(now->text(), "earlier text");
            EXPECT_TRUE(now->hasHtml());
        }
        // Copying changes neither the run nor the box.
        EXPECT_EQ(program.runState().isIdle, c.idle);
        EXPECT_EQ(window().resultsBox()->toPlainText(), c.boxText);
    }
}

// Each click opens the address once and raises no message box; the second click shows that
// repeated clicks are not merged.
TEST_F(Commands, TrendOpensTheExactAddressAndReportsNothing) {
    window().trendButton()->click();
    ASSERT_EQ(browser.opened.size(), 1);
    // Compared in fully encoded form, so the address reaches the opener exactly as the constant
    // spells it, not re-encoded.
    EXPECT_EQ(browser.opened.at(0).toString(QUrl::FullyEncoded), toQString(trendPageAddress));
    // Path and query are also checked apart, proving the text parses with the query split off at
    // the question mark.
    EXPECT_EQ(browser.opened.at(0).path(), "/ssqZst!ssqjbzs.jhtml");
    EXPECT_EQ(browser.opened.at(0).query(), "flag=jbzs");
    EXPECT_TRUE(shown.empty());

    window().trendButton()->click();
    EXPECT_EQ(browser.opened.size(), 2);
}

// Enter in the count box falls to the trend button, so one address is opened.
TEST_F(Commands, EnterInTheCountBoxOpensTheTrendPage) {
    window().countEdit()->setFocus();
    QTest::keyClick(window().countEdit(), Qt::Key_Return);
    EXPECT_EQ(browser.opened.size(), 1);
}

// openWithShell reports whether it took the request; an operation other than "open", the empty one
// included, and an address with a space in its host or a bad percent escape are refused and never
// reach the opener.
TEST_F(Commands, ShellOpenTakesOnlyOpenAndAddressesValidAsWritten) {
    struct OpenCase {
        const char* operation;
        const char* target;
        bool expectOpened;
    };
    const OpenCase cases[] = {
        {"open", trendPageAddress.data(), true},
        {"print", trendPageAddress.data(), false},
        {"", trendPageAddress.data(), false},
        {"open", "http://bad host/page", false},
        {"open", "http://trend.harnwick.com/a%zzb", false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.target);
        // Cleared per row so the count below belongs to this row alone.
        browser.opened.clear();
        const bool taken =
            openWithShell(QString::fromLatin1(c.operation), QString::fromLatin1(c.target),
                          QStringLiteral("explorer "));
        EXPECT_EQ(taken, c.expectOpened);
        EXPECT_EQ(browser.opened.size(), c.expectOpened ? 1 : 0);
    }
}

} // namespace
} // namespace vintrale::qt

#include "system_layer_test.moc"
