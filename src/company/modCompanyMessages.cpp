#include "company/modCompanyMessages.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ErrorBox.h"

namespace CompanyMessages {

QString NoTitle()
{
    return QStringLiteral("");
}

int Inform(const QString &text)
{
    return MsgBox::Show(text, MsgBox::vbInformation, NoTitle());
}

void InformError(int number, const QString &description)
{
    Inform(ErrorText(number, description));
}

void InformError(const DbError &e)
{
    InformError(e.number(), e.text());
}

void InformError(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        InformError(*db);
    else
        InformError(0, QString::fromStdString(e.what()));
}

}  // namespace CompanyMessages
