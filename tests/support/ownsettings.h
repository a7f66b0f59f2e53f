#pragma once

#include <QTemporaryDir>

// Gives a test program the application's identity and a settings folder of
// its own, removed with it, so that test programs running side by side
// (ctest -j) never read, write or clear each other's settings file. Create
// it before the first QSettings of the program.
class OwnSettings
{
public:
    OwnSettings();
    bool isValid() const { return m_Dir.isValid(); }

private:
    QTemporaryDir m_Dir;
};
