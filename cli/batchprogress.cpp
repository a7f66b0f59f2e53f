#include "batchprogress.h"

#include "terminal.h"

#include <QCoreApplication>

namespace {
struct BatchProgressLine
{
    Q_DECLARE_TR_FUNCTIONS(BatchProgressLine)
};

// Often enough to look alive, seldom enough to cost nothing.
constexpr qint64 RedrawMs = 100;

QString duration(qint64 p_Seconds)
{
    return QStringLiteral("%1:%2").arg(p_Seconds / 60).arg(p_Seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

BatchProgress::BatchProgress(int p_Total)
    : m_Total(p_Total), m_Shown(errorsOnTerminal() && p_Total > 0)
{
    m_Clock.start();
    if (m_Shown)
        draw();
}

BatchProgress::~BatchProgress()
{
    if (m_Shown)
        redrawLine(QString());
}

void BatchProgress::rowDone()
{
    ++m_Done;
    if (m_Shown && (m_Done == m_Total || m_Clock.elapsed() - m_LastDrawn >= RedrawMs))
        draw();
}

void BatchProgress::draw()
{
    m_LastDrawn = m_Clock.elapsed();
    const double seconds = m_LastDrawn / 1000.0;
    QString line = BatchProgressLine::tr("%L1 of %L2 covers").arg(m_Done).arg(m_Total);
    if (m_Done > 0 && seconds > 0) {
        const double rate = m_Done / seconds;
        line += BatchProgressLine::tr(", %L1 a second, %2 left")
                    .arg(rate, 0, 'f', 1)
                    .arg(duration(qint64((m_Total - m_Done) / rate + 0.5)));
    }
    redrawLine(line);
}
