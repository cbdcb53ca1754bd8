/*
 * Shows real modal message boxes through showMessageBox and answers them from inside their own
 * event loop. showAndAct queues a zero-delay timer before making the call. When the timer fires,
 * it finds the waiting box as the active modal widget and hands it to the test's action, which
 * inspects the box and then presses a key or button. The tests cover four points: each style's
 * icon, title, text, Chinese buttons and default button; that a yes/no question ignores Esc and
 * the close button; that a question ended without a button answers no; and that Esc answers a box
 * that has only OK.
 */
#include "qt/system/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vintrale::qt {
namespace {

// The box a player sees, not the tests' script: shows it and, once it waits for its answer,
// hands it to `act`. A box that act leaves up is taken down unanswered, so no case can hang.
MessageAnswer showAndAct(MessageStyle style, const std::function<void(QMessageBox&)>& act) {
    // A zero-delay timer fires only when an event loop runs, and the tests rely on that loop being
    // the box's own modal loop inside showMessageBox.
    QTimer::singleShot(0, [&act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no box is waiting for its answer";
            return;
        }
        act(*box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the box is still up after the case";
            box->done(0);
        }
    });
    return showMessageBox(QStringLiteral("正文"), QStringLiteral("标题"), style);
}

QStringList buttonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts.append(button->text());
    }
    // Sorting makes the comparison ignore the order in which the box lays out its buttons.
    texts.sort();
    return texts;
}

QAbstractButton* buttonNamed(const QMessageBox& box, const QString& text) {
    const auto buttons = box.buttons();
    const auto found =
        std::find_if(buttons.cbegin(), buttons.cend(),
                     [&text](const QAbstractButton* b) { return b->text() == text; });
    // Gives nullptr when no button has exactly this text, mnemonic marker included.
    return found == buttons.cend() ? nullptr : *found;
}

TEST(RealMessageBox, ShowsTheIconAndChineseButtonsOfItsStyle) {
    struct Case {
        MessageStyle style;
        QMessageBox::Icon icon;
        QStringList buttons; // sorted
        const char* defaultButton;
        MessageAnswer answer; // of the default button
    };
    const Case cases[] = {
        {MessageStyle::error, QMessageBox::Critical, {"确定"}, "确定", MessageAnswer::ok},
        {MessageStyle::warning, QMessageBox::Warning, {"确定"}, "确定", MessageAnswer::ok},
        {MessageStyle::information, QMessageBox::Information, {"确定"}, "确定", MessageAnswer::ok},
        {MessageStyle::askYesNo,
         QMessageBox::Information,
         {"否(&N)", "是(&Y)"},
         "是(&Y)",
         MessageAnswer::yes},
    };
    for (const Case& c : cases) {
        const int style = static_cast<int>(c.style);
        const MessageAnswer answer = showAndAct(c.style, [&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.icon) << style;
            EXPECT_EQ(box.windowTitle(), QStringLiteral("标题")) << style;
            EXPECT_EQ(box.text(), QStringLiteral("正文")) << style;
            // With no parent and application modality, the box blocks every window of the program.
            EXPECT_EQ(box.parentWidget(), nullptr) << style;
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal) << style;
            EXPECT_EQ(buttonTexts(box), c.buttons) << style;
            ASSERT_NE(box.defaultButton(), nullptr) << style;
            EXPECT_EQ(box.defaultButton()->text(), QString::fromUtf8(c.defaultButton)) << style;
            // Return presses the default button, so the answer must be the one the case gives for
            // its default button.
            QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_EQ(answer, c.answer) << style;
        // After the call returns, no box may still be counted as open.
        EXPECT_EQ(messageBoxesOpen(), 0) << style;
    }
}

TEST(RealMessageBox, TheQuestionIgnoresEscAndItsCloseButtonAndAnswersWhatIsPressed) {
    for (const char* pressed : {"否(&N)", "是(&Y)"}) {
        const MessageAnswer answer =
            showAndAct(MessageStyle::askYesNo, [pressed](QMessageBox& box) {
                EXPECT_EQ(messageBoxesOpen(), 1);
                QTest::keyClick(&box, Qt::Key_Escape);
                EXPECT_TRUE(box.isVisible()) << "Esc";
                // close() returns false when the box refuses the close event.
                EXPECT_FALSE(box.close()) << "the close button";
                EXPECT_TRUE(box.isVisible()) << "the close button";
                QAbstractButton* button = buttonNamed(box, QString::fromUtf8(pressed));
                ASSERT_NE(button, nullptr) << pressed;
                button->click();
            });
        // The button whose text starts with 是 must give yes, and the other must give no.
        EXPECT_EQ(answer, QString::fromUtf8(pressed).startsWith(QStringLiteral("是"))
                              ? MessageAnswer::yes
                              : MessageAnswer::no)
            << pressed;
    }
}

// The program acts only on Yes, so a question that ends without a button (the program ending
// under it, say) must not read as one.
TEST(RealMessageBox, AQuestionThatEndsWithoutAButtonAnswersNo) {
    // Both reject() and done(0) end the box's loop without any button being pressed.
    EXPECT_EQ(showAndAct(MessageStyle::askYesNo, [](QMessageBox& box) { box.reject(); }),
              MessageAnswer::no);
    EXPECT_EQ(showAndAct(MessageStyle::askYesNo, [](QMessageBox& box) { box.done(0); }),
              MessageAnswer::no);
}

TEST(RealMessageBox, EscAnswersABoxWithOnlyOk) {
    // In a box with only OK, Esc counts as pressing OK, unlike in the question.
    EXPECT_EQ(showAndAct(MessageStyle::warning,
                         [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              MessageAnswer::ok);
}

} // namespace
} // namespace vintrale::qt
