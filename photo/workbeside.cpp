#include "workbeside.h"

#include <QThread>

#include <system_error>

WorkBeside::WorkBeside(qint64 p_Bytes, qint64 p_WorthAThread, const std::function<void()> &p_Work)
{
    if (p_Bytes < p_WorthAThread || QThread::idealThreadCount() < 2)
        return;
    try {
        m_Thread = std::thread(p_Work);
    } catch (const std::system_error &) {
    }
}

WorkBeside::~WorkBeside()
{
    wait();
}

void WorkBeside::wait()
{
    if (m_Thread.joinable())
        m_Thread.join();
}
