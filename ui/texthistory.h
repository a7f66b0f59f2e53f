#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QUndoStack;
class QWidget;

// Makes typing in the four text fields steps of the cover's history, one
// step per run of keystrokes in one field. The fields keep no undo of their
// own: their undo and redo keys and menu entries act on the cover's history,
// so that the fields and the cover always agree.
class TextFieldHistory : public QObject
{
    Q_OBJECT

public:
    TextFieldHistory(QUndoStack *p_History, QLineEdit *p_Title, QLineEdit *p_SubTitle,
                     QLineEdit *p_Header, QPlainTextEdit *p_Text, QObject *p_Parent);

    // Fills the fields without making it a step: the sample texts, an opened cover.
    void setTexts(const QString &p_Title, const QString &p_SubTitle, const QString &p_Header,
                  const QString &p_Text);
    // Puts p_Text into field p_Field as a step is undone or redone.
    void apply(int p_Field, const QString &p_Text);

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

private slots:
    void fieldChanged();

private:
    struct Field
    {
        QWidget *widget;
        QString step;
        QString last;
    };
    QString textOf(const Field &p_Field) const;
    void showContextMenu(QWidget *p_Widget, QPoint p_GlobalPos);

    QUndoStack *m_History;
    QList<Field> m_Fields;
    bool m_Applying = false;
};
