#pragma once

#include "pdfdescription.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

// What the colours of the page mean. The toolkit draws in device RGB and
// grey; the standards ask that a device space be defined:
// - PDF/A: the output intent is sRGB, which gives device RGB and grey their
//   meaning; a CMYK photo is tagged with the coated offset profile.
// - PDF/X: the output intent is the press's, coated offset stock (FOGRA39);
//   device RGB is made sRGB by the page's /DefaultRGB, so that the press can
//   convert it, and device CMYK and grey mean the press's own inks.
void defineColours(QPDF &p_Pdf, QPDFPageObjectHelper &p_Page, QPDFObjectHandle p_Photo,
                   PdfStandard p_Standard);

// The names and registry under which the output intents are known.
inline const char SrgbCondition[] = "sRGB IEC61966-2.1";
inline const char CoatedCondition[] = "FOGRA39";
inline const char ColourRegistry[] = "http://www.color.org";
