#include "inlinestyles.h"

#include <QRegularExpression>

QString withoutInlineStyles(QString p_Html)
{
    static const QRegularExpression inlineStyle(QStringLiteral(" style=\"[^\"]*\""),
                                                QRegularExpression::CaseInsensitiveOption);
    // A removal can join the text on either side of it into a new attribute
    // (<p st style="a"yle="b">), so the removals go on until none is left.
    while (p_Html.contains(inlineStyle))
        p_Html.replace(inlineStyle, QString());
    return p_Html;
}
