#pragma once

#include "coveroutput.h"
#include "coverstate.h"

#include <QString>

#include <atomic>
#include <memory>

class QPosterScene;

// Texts given on the command line or in a row of a table, by role. A null
// string leaves the cover's own text; an empty one clears it.
struct CoverTexts
{
    QString title;
    QString subTitle;
    QString header;
    QString text;
};

// Why p_Texts cannot go on a cover (a text longer than a cover file holds),
// or an empty string.
QString checkCoverTexts(const CoverTexts &p_Texts);

// A cover drawn without a window: the scene that the window's preview shows,
// filled as the window fills it when it opens a cover, and written through
// the same output code as the window's exports.
class CoverMaker
{
public:
    CoverMaker();
    ~CoverMaker();
    CoverMaker(const CoverMaker &) = delete;
    CoverMaker &operator=(const CoverMaker &) = delete;

    // Shows p_Cover; returns why its photo cannot be shown, changing nothing then.
    QString open(const CoverState &p_Cover);
    // The opened cover's texts, with the non-null ones of p_Texts in their place.
    void setTexts(const CoverTexts &p_Texts);
    // Places the photo in p_FileName as the window places an opened photo;
    // an empty name brings back the cover's own. The photo shown last is
    // not decoded again. Returns why the photo cannot be shown.
    QString setPhoto(const QString &p_FileName);
    // Writes the cover as it now is; a file replaced only once complete.
    QString write(const QString &p_FileName, CoverOutputType p_Type,
                  const std::atomic_bool *p_Cancelled = nullptr);

private:
    std::unique_ptr<QPosterScene> m_Scene;
    CoverState m_Cover;
    QString m_Body;
    // The file whose photo is shown; empty while it is the cover's own.
    QString m_PhotoShown;
};
