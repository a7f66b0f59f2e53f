#pragma once

#include <QElapsedTimer>

// The batch's progress line on a terminal: rows done, the rate and the time
// left, redrawn in place. Off a terminal it shows nothing.
class BatchProgress
{
public:
    explicit BatchProgress(int p_Total);
    ~BatchProgress();
    BatchProgress(const BatchProgress &) = delete;
    BatchProgress &operator=(const BatchProgress &) = delete;

    void rowDone();

private:
    void draw();

    int m_Total;
    int m_Done = 0;
    bool m_Shown;
    QElapsedTimer m_Clock;
    qint64 m_LastDrawn = -1;
};
