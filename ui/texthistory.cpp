#include "texthistory.h"

#include "historykeys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUndoCommand>
#include <QUndoStack>

#include <memory>

namespace {
// Steps of typing in the same field share an id, so that they merge.
constexpr int FirstTypingId = 1;

// One run of typing in one field; the next keystroke in the same field
// extends it instead of making a step of its own.
class TypingCommand : public QUndoCommand
{
public:
    TypingCommand(TextFieldHistory *p_Fields, int p_Field, const QString &p_Step,
                  const QString &p_Before, const QString &p_After)
        : QUndoCommand(p_Step), m_Fields(p_Fields), m_Field(p_Field), m_Before(p_Before),
          m_After(p_After)
    {
    }
    int id() const override { return FirstTypingId + m_Field; }
    bool mergeWith(const QUndoCommand *p_Other) override
    {
        m_After = static_cast<const TypingCommand *>(p_Other)->m_After;
        // Typed and deleted again: nothing is left to undo.
        setObsolete(m_After == m_Before);
        return true;
    }
    void undo() override { m_Fields->apply(m_Field, m_Before); }
    void redo() override
    {
        // The field shows the new text already when the step is recorded.
        if (!std::exchange(m_Typed, false))
            m_Fields->apply(m_Field, m_After);
    }

private:
    TextFieldHistory *m_Fields;
    int m_Field;
    QString m_Before;
    QString m_After;
    bool m_Typed = true;
};
} // namespace

TextFieldHistory::TextFieldHistory(QUndoStack *p_History, QLineEdit *p_Title, QLineEdit *p_SubTitle,
                                   QLineEdit *p_Header, QPlainTextEdit *p_Text, QObject *p_Parent)
    : QObject(p_Parent),
      m_History(p_History), m_Fields{{p_Title, tr("Typing in Title"), p_Title->text()},
                                     {p_SubTitle, tr("Typing in Subtitle"), p_SubTitle->text()},
                                     {p_Header, tr("Typing in Header"), p_Header->text()},
                                     {p_Text, tr("Typing in Text"), p_Text->toPlainText()}}
{
    for (QLineEdit *edit : {p_Title, p_SubTitle, p_Header})
        connect(edit, SIGNAL(textChanged(QString)), this, SLOT(fieldChanged()));
    connect(p_Text, SIGNAL(textChanged()), this, SLOT(fieldChanged()));
    p_Text->setUndoRedoEnabled(false);
    for (const Field &field : qAsConst(m_Fields))
        field.widget->installEventFilter(this);
}

QString TextFieldHistory::textOf(const Field &p_Field) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(p_Field.widget))
        return edit->text();
    return static_cast<QPlainTextEdit *>(p_Field.widget)->toPlainText();
}

void TextFieldHistory::apply(int p_Field, const QString &p_Text)
{
    Field &field = m_Fields[p_Field];
    m_Applying = true;
    if (auto *edit = qobject_cast<QLineEdit *>(field.widget))
        edit->setText(p_Text);
    else
        static_cast<QPlainTextEdit *>(field.widget)->setPlainText(p_Text);
    m_Applying = false;
    field.last = p_Text;
}

void TextFieldHistory::setTexts(const QString &p_Title, const QString &p_SubTitle,
                                const QString &p_Header, const QString &p_Text)
{
    const QString texts[] = {p_Title, p_SubTitle, p_Header, p_Text};
    for (int i = 0; i < m_Fields.size(); ++i)
        apply(i, texts[i]);
}

void TextFieldHistory::fieldChanged()
{
    if (m_Applying)
        return;
    for (int i = 0; i < m_Fields.size(); ++i) {
        Field &field = m_Fields[i];
        if (field.widget != sender())
            continue;
        const QString text = textOf(field);
        // A plain-text editor also reports changes of layout alone.
        if (text == field.last)
            return;
        m_History->push(new TypingCommand(this, i, field.step, field.last, text));
        field.last = text;
        return;
    }
}

bool TextFieldHistory::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    const auto isHistoryKey = [](QEvent *p_Key) {
        auto *key = static_cast<QKeyEvent *>(p_Key);
        return isUndoKey(key) || isRedoKey(key);
    };
    switch (p_Event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed for the field, so that it arrives as a key press below
        // instead of starting the field's own undo.
        if (isHistoryKey(p_Event)) {
            p_Event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (isUndoKey(static_cast<QKeyEvent *>(p_Event))) {
            m_History->undo();
            return true;
        }
        if (isRedoKey(static_cast<QKeyEvent *>(p_Event))) {
            m_History->redo();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QWidget *>(p_Watched),
                        static_cast<QContextMenuEvent *>(p_Event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(p_Watched, p_Event);
}

// The field's own menu, with its undo and redo entries acting on the cover's history.
void TextFieldHistory::showContextMenu(QWidget *p_Widget, QPoint p_GlobalPos)
{
    std::unique_ptr<QMenu> menu;
    if (auto *edit = qobject_cast<QLineEdit *>(p_Widget))
        menu.reset(edit->createStandardContextMenu());
    else
        menu.reset(static_cast<QPlainTextEdit *>(p_Widget)->createStandardContextMenu());
    // An editable field's menu starts with its undo and redo entries.
    const QList<QAction *> entries = menu->actions();
    if (entries.size() >= 2) {
        for (QAction *entry : entries.mid(0, 2))
            entry->disconnect();
        entries[0]->setEnabled(m_History->canUndo());
        entries[1]->setEnabled(m_History->canRedo());
        connect(entries[0], &QAction::triggered, m_History, &QUndoStack::undo);
        connect(entries[1], &QAction::triggered, m_History, &QUndoStack::redo);
    }
    menu->exec(p_GlobalPos);
}
