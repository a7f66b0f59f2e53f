#pragma once

#include "coverstate.h"

#include <QPointF>
#include <QUndoCommand>

#include <functional>

class QGraphicsItem;
class QPosterScene;

// A step that is undone and redone by two calls, for changes the scene's own
// setters already make completely (a colour, a font).
class CallCommand : public QUndoCommand
{
public:
    CallCommand(const QString &p_Text, std::function<void()> p_Undo, std::function<void()> p_Redo);
    void undo() override;
    void redo() override;

private:
    std::function<void()> m_Undo;
    std::function<void()> m_Redo;
};

// A drag, snap included, or a nudge of one item. The item is already where
// the user put it when the step is recorded.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(const QString &p_Text, QGraphicsItem *p_Item, QPointF p_From, QPointF p_To);
    void undo() override;
    void redo() override;

private:
    QGraphicsItem *m_Item;
    QPointF m_From;
    QPointF m_To;
};

// A photo opened, pasted or removed. Both photos are kept as their encoded
// bytes and decoded again when the step is undone or redone, so the history
// never holds a decoded copy.
class PhotoCommand : public QUndoCommand
{
public:
    PhotoCommand(const QString &p_Text, QPosterScene *p_Scene, CoverPhotoState p_Before,
                 CoverPhotoState p_After);
    void undo() override;
    void redo() override;

protected:
    // Shows p_State on the scene.
    virtual void show(const CoverPhotoState &p_State);

    QPosterScene *m_Scene;
    CoverPhotoState m_Before;
    CoverPhotoState m_After;

private:
    // The scene shows the new photo already when the step is recorded.
    bool m_Shown = true;
};

// A change of the photo's framing and placement, with the same photo, which
// needs no decoding. Steps of one burst, as of the wheel, merge into one.
class FramingCommand : public PhotoCommand
{
public:
    FramingCommand(const QString &p_Text, QPosterScene *p_Scene, CoverPhotoState p_Before,
                   CoverPhotoState p_After, bool p_Burst);
    int id() const override;
    bool mergeWith(const QUndoCommand *p_Other) override;

protected:
    void show(const CoverPhotoState &p_State) override;

private:
    bool m_Burst;
};
