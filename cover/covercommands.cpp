#include "covercommands.h"

#include "qposterscene.h"

#include <QGraphicsItem>

namespace {
// Apart from the typing steps' ids, which start at 1.
constexpr int FramingBurstId = 100;
} // namespace

CallCommand::CallCommand(const QString &p_Text, std::function<void()> p_Undo,
                         std::function<void()> p_Redo)
    : QUndoCommand(p_Text), m_Undo(std::move(p_Undo)), m_Redo(std::move(p_Redo))
{
}

void CallCommand::undo()
{
    m_Undo();
}

void CallCommand::redo()
{
    m_Redo();
}

MoveCommand::MoveCommand(const QString &p_Text, QGraphicsItem *p_Item, QPointF p_From, QPointF p_To)
    : QUndoCommand(p_Text), m_Item(p_Item), m_From(p_From), m_To(p_To)
{
}

void MoveCommand::undo()
{
    m_Item->setPos(m_From);
}

void MoveCommand::redo()
{
    m_Item->setPos(m_To);
}

PhotoCommand::PhotoCommand(const QString &p_Text, QPosterScene *p_Scene, CoverPhotoState p_Before,
                           CoverPhotoState p_After)
    : QUndoCommand(p_Text), m_Scene(p_Scene), m_Before(std::move(p_Before)),
      m_After(std::move(p_After))
{
}

void PhotoCommand::undo()
{
    show(m_Before);
    m_Shown = false;
}

void PhotoCommand::redo()
{
    if (!m_Shown)
        show(m_After);
    m_Shown = true;
}

void PhotoCommand::show(const CoverPhotoState &p_State)
{
    m_Scene->showPhoto(p_State);
}

FramingCommand::FramingCommand(const QString &p_Text, QPosterScene *p_Scene,
                               CoverPhotoState p_Before, CoverPhotoState p_After, bool p_Burst)
    : PhotoCommand(p_Text, p_Scene, std::move(p_Before), std::move(p_After)), m_Burst(p_Burst)
{
}

int FramingCommand::id() const
{
    return m_Burst ? FramingBurstId : -1;
}

bool FramingCommand::mergeWith(const QUndoCommand *p_Other)
{
    m_After = static_cast<const FramingCommand *>(p_Other)->m_After;
    return true;
}

void FramingCommand::show(const CoverPhotoState &p_State)
{
    m_Scene->framePhoto(p_State);
}
