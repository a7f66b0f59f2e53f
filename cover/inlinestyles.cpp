#include "inlinestyles.h"

#include <QRegularExpression>

QString withoutInlineStyles(QString p_Html)
{
    static const QRegularExpression inlineStyle(QStringLiteral(" style=\"[^\"]*\""),
                                                QRegularExpression::CaseInsensitiveOption);
    return p_Html.replace(inlineStyle, QString());
}
