#include "tax/gf_js_bds.h"

#include <QByteArray>

#include "host/core/message_box.h"
#include "tax/expression_program.h"

QString gf_js_bds(const QString& ls_bds) {
    const QString ls_get_str = ls_bds;
    const QByteArray text = ls_get_str.toUtf8();
    const tax::ExpressionResult retval =
        tax::evaluateExpression(std::string_view(text.constData(), text.size()));
    if (!retval.ok()) {
        host::messageBox(host::systemPromptTitle(), QStringLiteral("表达公式有错误！"),
                         host::MessageIcon::Stop, host::MessageButtons::Ok);
        return QString();
    }
    return QString::fromStdString(retval.value->toString());
}
