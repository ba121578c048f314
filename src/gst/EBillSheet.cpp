#include "gst/EBillSheet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <stdexcept>

#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/modJson.h"
#include "gst/EBillData.h"

namespace EBillSheet {

namespace {

enum class EBillColumnForm { AsText, OrZero, Unchanged, Zero };

struct EBillColumn {
    const char *heading;
    const char *column;  // Inventory column; nullptr for the fixed "0" ones
    EBillColumnForm form;
};

const std::vector<EBillColumn> &eBillColumns()
{
    using F = EBillColumnForm;
    static const std::vector<EBillColumn> columns = {
        {"ItemName", "ItemName", F::AsText},
        {"ItemCompanyName", "ItemCompanyName", F::AsText},
        {"1st Sub Item Title", "BatchNo", F::AsText},
        {"Qty", "Qty", F::AsText},
        {"AltQty", "AltQty", F::AsText},
        {"Free", "Free", F::AsText},
        {"SelectedPrice", "SelectedPrice", F::OrZero},
        {"Per", "Per", F::AsText},
        {"DiscountRate", "DiscountRate", F::OrZero},
        {"VatPercentage", "VatPercentage", F::OrZero},
        {"BasicPrice", nullptr, F::Zero},
        {"PurchasePrice", nullptr, F::Zero},
        {"SalePrice", nullptr, F::Zero},
        {"MRP", "MRP", F::OrZero},
        {"ExpiryDate", "ExpiryDate", F::AsText},
        {"ItemGroupName", "ItemGroupName", F::AsText},
        {"SaltName", "SaltName", F::AsText},
        {"PrimaryUnitName", "PrimaryUnitName", F::AsText},
        {"AlternateUnitName", "AlterNateUnitName", F::AsText},
        {"ConversionFactor", "ConversionFactor", F::AsText},
        {"Mfg. Date", "MfgDate", F::AsText},
        {"Barcode", "BatchCode", F::AsText},
        {"Additional Field 1", "OT1", F::AsText},
        {"Additional Field 2", "OT2", F::AsText},
        {"Additional Field 3", "OT3", F::AsText},
        {"Additional Field 4", "OT4", F::AsText},
        {"Additional Field 5", "OT5", F::AsText},
        {"Additional Field 6", "OT6", F::AsText},
        {"Additional Field 7", "OT7", F::AsText},
        {"Additional Field 8", "OT8", F::AsText},
        {"Additional Field 9", "OT9", F::AsText},
        {"Additional Field 10", "OT10", F::AsText},
        {"HSN Code", "HSNCode", F::Unchanged},
        {"SGST%", "SGSTPercentage", F::OrZero},
        {"CGST%", "CGSTPercentage", F::OrZero},
        {"IGST%", "IGSTPercentage", F::OrZero},
        {"Additional Tax %", "AdditionalTaxPercentage", F::OrZero},
        {"Additional Tax On ", "AdditionalTaxOn", F::AsText},
        {"TaxSystem", "TaxSystem", F::Unchanged},
    };
    return columns;
}

Cell textCell(const QString &t)
{
    Cell c;
    if (!t.isEmpty()) {
        c.kind = Cell::Text;
        c.text = t;
    }
    return c;
}

Cell numberCell(double n)
{
    Cell c;
    c.kind = Cell::Number;
    c.number = n;
    return c;
}

}  // namespace

QStringList Headings()
{
    QStringList h;
    for (const EBillColumn &c : eBillColumns())
        h << QLatin1String(c.heading);
    h << QStringLiteral("2nd Subitem Title") << QStringLiteral("3rd Subitem Title") << QStringLiteral("4th Subitem Title")
      << QStringLiteral("5th Subitem Title");
    return h;
}

std::vector<Row> Rows(const Db &company, qint64 voucherId)
{
    std::vector<Row> rows;
    QSqlQuery q = company.query(QStringLiteral("SELECT * FROM Inventory WHERE VoucherID = ? ORDER BY rowid"), {voucherId});
    while (q.next()) {
        const QSqlRecord r = q.record();
        Row row;
        row.reserve(eBillColumns().size());
        for (const EBillColumn &c : eBillColumns()) {
            switch (c.form) {
            case EBillColumnForm::Zero:
                row.push_back(textCell(QStringLiteral("0")));
                break;
            case EBillColumnForm::AsText:
                row.push_back(textCell(EBillData::Text(r, c.column)));
                break;
            case EBillColumnForm::OrZero:
                row.push_back(numberCell(EBillData::Number(r, c.column)));
                break;
            case EBillColumnForm::Unchanged: {
                const QVariant v = r.value(QLatin1String(c.column));
                if (v.isNull())
                    row.push_back(Cell());
                else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
                    row.push_back(textCell(v.toString()));
                else
                    row.push_back(numberCell(v.toDouble()));
                break;
            }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QString SheetName(const QDateTime &at)
{
    return at.toString(QStringLiteral("ddMMyyyyHHmmss"));
}

void Write(const QString &path, const std::vector<Row> &rows)
{
    const QFileInfo target(path);
    const QString temp = target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".part"));
    QFile::remove(temp);
    try {
        XlsxBook book(temp);
        const QStringList headings = Headings();
        for (int c = 0; c < headings.size(); ++c)
            book.text(1, c + 1, headings.at(c));
        int r = 1;
        for (const Row &row : rows) {
            ++r;
            for (size_t c = 0; c < row.size(); ++c) {
                const Cell &cell = row[c];
                if (cell.kind == Cell::Text)
                    book.text(r, int(c) + 1, cell.text);
                else if (cell.kind == Cell::Number)
                    book.number(r, int(c) + 1, cell.number);
            }
        }
        book.close();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw std::runtime_error(QStringLiteral("%1 could not be written.").arg(path).toStdString());
    }
}

QByteArray PostBody(const QString &sheetName)
{
    auto entry = NewDictionary();
    entry->add(QStringLiteral("pt"), sheetName + QStringLiteral(".xls"));
    entry->add(QStringLiteral("filename"), sheetName);
    auto list = NewCollection();
    list->add(entry);
    const QString json = QStringLiteral("{\"type\":\"table\",\"name\":\"Admission\",\"data\":") + MakeJsonText(JsonValue(list)) +
                         QLatin1Char('}');
    return "mydata=" + json.toUtf8();
}

QString ServiceAddress(const QString &setting, const QString &path)
{
    QString base = setting.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return {};
    if (!base.contains(QLatin1String("://")))
        base.prepend(QStringLiteral("https://"));
    return base + path;
}

bool IsEBillId(const QString &reply)
{
    if (reply.isEmpty() || reply.size() > 64)
        return false;
    for (QChar c : reply)
        if (c.unicode() < 32 || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return false;
    return true;
}

QString ResultText(const QString &id, const QDateTime &at)
{
    return QStringLiteral("E-Bill ID : ") + id + QStringLiteral(" Date : ") + at.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

}  // namespace EBillSheet
