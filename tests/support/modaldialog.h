#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QFileDialog;
class QTimer;

// Answers the next modal dialog of a test, the way a user would once it is on
// screen. Arm it before the call that opens the dialog: that call blocks in the
// dialog's own event loop, where the answer runs. Keep the handle until the
// call has returned; destroying it disarms an answer that is still waiting, so
// it cannot reach a dialog of a later test.
class [[nodiscard]] ModalAnswer
{
public:
    static constexpr int DefaultTimeoutMs = 10000;

    ModalAnswer(std::function<bool(QWidget *)> p_IsExpected,
                std::function<void(QWidget *)> p_Action, int p_TimeoutMs = DefaultTimeoutMs);
    ModalAnswer(ModalAnswer &&) noexcept;
    ModalAnswer &operator=(ModalAnswer &&) noexcept;
    ~ModalAnswer();

    // The action ran on a dialog of the expected kind.
    bool answered() const;
    // When another modal widget stayed on screen for the time limit while the
    // expected dialog did not come, its class: it was closed, so that the test
    // fails rather than hangs. The time counts from that widget's showing.
    QString closedInstead() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
    std::unique_ptr<QTimer> m_Timer;
};

// Runs p_Action on the next visible modal widget that is a T; the action sets
// values and accepts or rejects the dialog.
template <typename T>
ModalAnswer answerNextDialog(std::function<void(T *)> p_Action,
                             int p_TimeoutMs = ModalAnswer::DefaultTimeoutMs)
{
    return ModalAnswer(
        [](QWidget *p_Widget) { return qobject_cast<T *>(p_Widget) != nullptr; },
        [action = std::move(p_Action)](QWidget *p_Widget) { action(qobject_cast<T *>(p_Widget)); },
        p_TimeoutMs);
}

// Types p_Path into the file dialog's name field and accepts it from the
// dialog's event loop. Typing works for files that do not exist yet, which
// QFileDialog::selectFile() ignores.
void chooseFile(QFileDialog *p_Dialog, const QString &p_Path);
