#include "modaldialog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {
constexpr int PollIntervalMs = 10;
} // namespace

struct ModalAnswer::State
{
    bool answered = false;
    QString closedInstead;
};

ModalAnswer::ModalAnswer(std::function<bool(QWidget *)> p_IsExpected,
                         std::function<void(QWidget *)> p_Action, int p_TimeoutMs)
    : m_State(std::make_shared<State>()), m_Timer(std::make_unique<QTimer>())
{
    QTimer *timer = m_Timer.get();
    timer->setInterval(PollIntervalMs);
    // The time runs from when a dialog is on screen, not from when the answer
    // was armed: whatever comes before it (a slow render under the
    // sanitizers) may take as long as it takes.
    QObject::connect(
        timer, &QTimer::timeout, timer,
        [timer, p_TimeoutMs, state = m_State, shown = QPointer<QWidget>(), clock = QElapsedTimer(),
         isExpected = std::move(p_IsExpected), action = std::move(p_Action)]() mutable {
            QWidget *modal = QApplication::activeModalWidget();
            // A dialog that is being closed, or not shown yet, is no one to answer.
            if (!modal || !modal->isVisible())
                return;
            if (isExpected(modal)) {
                // Stopped first: the action may open further dialogs and their loops.
                timer->stop();
                state->answered = true;
                action(modal);
                return;
            }
            if (modal != shown) {
                shown = modal;
                clock.start();
            }
            if (!clock.hasExpired(p_TimeoutMs))
                return;
            timer->stop();
            state->closedInstead = QString::fromLatin1(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
    timer->start();
}

ModalAnswer::ModalAnswer(ModalAnswer &&) noexcept = default;
ModalAnswer &ModalAnswer::operator=(ModalAnswer &&) noexcept = default;
ModalAnswer::~ModalAnswer() = default;

bool ModalAnswer::answered() const
{
    return m_State && m_State->answered;
}

QString ModalAnswer::closedInstead() const
{
    return m_State ? m_State->closedInstead : QString();
}

void chooseFile(QFileDialog *p_Dialog, const QString &p_Path)
{
    auto *edit = p_Dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        p_Dialog->reject();
        QFAIL("The file dialog has no file name field; is it a native dialog?");
    }
    edit->setText(p_Path);
    // Queued, so that a refusal (a missing file, an overwrite question) opens
    // its own box from the dialog's loop and not inside the caller's answer.
    QMetaObject::invokeMethod(p_Dialog, "accept", Qt::QueuedConnection);
}
