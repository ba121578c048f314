/*
 * Brings the rows of a report to the renderer in one of two ways and opens the print window. Stage
 * empties Printing and writes the rows there inside one transaction, while StreamedRows wraps the
 * same kind of row producer in a Source that hands rows over directly, with values converted by
 * column type. Both take their shared cells from headerCells, refuse columns that Printing lacks,
 * let a row's cell win over a header cell, and number rows in N1 unless the row gives it. Show
 * passes a HandOver to frmPrint1, and a handler set at program start leads PrintRequest calls to
 * Show.
 */
#include "printing/ReportPrintPipeline.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <sqlite3.h>
#include <map>
#include <utility>
#include <vector>

#include "common/Db.h"
#include "common/PrintRequest.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "printing/ReportLayout.h"
#include "printing/ReportLayouts.h"
#include "printing/frmPrint1.h"

namespace ReportPrintPipelineStage {

// One prepared INSERT on the engine, bound by the values' own types.
class Statement {
public:
    // The handle is used only during the call and is not kept, so run() needs the same connection
    // again for its error text. When preparing fails SQLite leaves the statement null, so the
    // throw leaks nothing.
    Statement(sqlite3 *h, const QString &sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
            throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    }
    // The source is left with null, and finalizing null does nothing, so each prepared statement
    // is finalized exactly once. Copying is deleted for the same reason.
    Statement(Statement &&o) noexcept : m_st(std::exchange(o.m_st, nullptr)) {}
    Statement(const Statement &) = delete;
    ~Statement() { sqlite3_finalize(m_st); }
    void run(const Db &db, sqlite3 *h, const std::vector<QVariant> &values, size_t count)
    {
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
        // comes before the first bind. Old bindings survive a reset, but the loop overwrites each
        // of the count parameters.
        sqlite3_reset(m_st);
        // count may be smaller than values.size(): Stage keeps one spare slot at the end of the
        // vector that must not be bound.
        for (size_t i = 0; i < count; ++i) {
            const QVariant &v = values[i];
            // SQLite numbers its parameters from 1, so values[0] goes to parameter 1.
            const int at = int(i) + 1;
            switch (v.typeId()) {
            case QMetaType::UnknownType: sqlite3_bind_null(m_st, at); break;
            case QMetaType::Double:
            case QMetaType::Float: sqlite3_bind_double(m_st, at, v.toDouble()); break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Bool: sqlite3_bind_int64(m_st, at, v.toLongLong()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy at once. The local buffer ends
                // with this case, before the step below reads the value.
                sqlite3_bind_blob(m_st, at, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                // Dates are stored in ISO form, as everywhere in the program.
                const QString d = DbValue::toIsoDate(v.toDate());
                // The length is in bytes and not in characters, and a QString holds two bytes for
                // each UTF-16 unit: a ten-character date is 20 bytes.
                sqlite3_bind_text16(m_st, at, d.utf16(), int(d.size() * 2), SQLITE_TRANSIENT);
                break;
            }
            default: {
                // A typed but null value, such as a null QString, is stored as NULL and not as
                // empty text.
                if (v.isNull()) {
                    sqlite3_bind_null(m_st, at);
                    break;
                }
                const QString t = v.toString();
                sqlite3_bind_text16(m_st, at, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
            }
            }
        }
        // An INSERT gives no rows, so DONE is the one good result. Anything else becomes a DbError
        // with the connection's latest message.
        if (db.step(m_st) != SQLITE_DONE)
            throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    }

private:
    sqlite3_stmt *m_st = nullptr;
};

}  // namespace ReportPrintPipelineStage

namespace ReportPrintPipeline {

QStringList StandardCompanyHeader()
{
    // The order matters, because headerCells numbers the cells by position: CompanyName goes to c1
    // and TINNo to c7.
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("phone"),       QStringLiteral("mobile"),  QStringLiteral("TINNo")};
}

QStringList CompanyHeaderValues(const Db &company, const QStringList &columns)
{
    QStringList out;
    if (columns.isEmpty())
        return out;
    // Maps the lower-case name to the table's own spelling. Callers may use any letter case, and
    // only names found in the table get into the SQL text below.
    QHash<QString, QString> present;
    for (const QString &c : company.columns(QStringLiteral("Company")))
        present.insert(c.toLower(), c);
    QStringList select;
    for (const QString &c : columns) {
        if (!present.contains(c.toLower()))
            throw ReportError(QStringLiteral("the column %1 is not in Company").arg(c));
        select << QLatin1Char('"') + present.value(c.toLower()) + QLatin1Char('"');
    }
    QSqlQuery q = company.query(QStringLiteral("SELECT %1 FROM Company LIMIT 1").arg(select.join(QLatin1Char(','))));
    // With no Company row the result still has one empty string for each column asked for, so the
    // c1, c2 numbering of the cells stays complete.
    const bool any = q.next();
    for (int i = 0; i < columns.size(); ++i)
        out << (any ? q.value(i).toString() : QString());
    return out;
}

}  // namespace ReportPrintPipeline

namespace ReportPrintPipelineStage {

// The cells every row of a print carries (the heading, the period, the
// company header and the caller's further cells), by the names the header
// gives them; the company header read now.
QList<QPair<QString, QVariant>> headerCells(const Db *company, const ReportPrintPipeline::StageHeader &header)
{
    // Order decides between duplicates. Both Stage and Source write these cells one after the
    // other into the same place, so an extra cell named T16 replaces the heading.
    QList<QPair<QString, QVariant>> cells;
    cells << qMakePair(QStringLiteral("T16"), QVariant(header.heading)) << qMakePair(QStringLiteral("T17"), QVariant(header.period));
    if (!header.companyColumns.isEmpty()) {
        // The company database may be null as long as the header asks for no company columns.
        if (!company)
            throw ReportError(QStringLiteral("the company header needs the company database"));
        const QStringList values = ReportPrintPipeline::CompanyHeaderValues(*company, header.companyColumns);
        for (int i = 0; i < values.size(); ++i)
            cells << qMakePair(QStringLiteral("c%1").arg(i + 1), QVariant(values[i]));
    }
    cells += header.extra;
    return cells;
}

}  // namespace ReportPrintPipelineStage

namespace ReportPrintPipeline {

void Stage(const Db &catalog, const Db *company, const QList<StageRow> &rows, const StageHeader &header)
{
    qsizetype at = 0;
    // The producer refers to rows and at by reference, which is enough here because the other
    // Stage has finished with it when it returns.
    Stage(
        catalog, company,
        [&](StageRow &row) {
            if (at >= rows.size())
                return false;
            row = rows.at(at++);
            return true;
        },
        header);
}

void Stage(const Db &catalog, const Db *company, const std::function<bool(StageRow &)> &next, const StageHeader &header)
{
    QHash<QString, QString> present;  // lower case -> the table's spelling
    for (const QString &c : catalog.columns(QStringLiteral("Printing")))
        present.insert(c.toLower(), c);
    // Turns a name in any letter case, with blanks around it, into the table's spelling. An
    // unknown name throws, so no unchecked name reaches the SQL text.
    auto column = [&](const QString &name) {
        const auto it = present.find(name.trimmed().toLower());
        if (it == present.end())
            throw ReportError(QStringLiteral("the column %1 is not in Printing").arg(name));
        return *it;
    };
    // Header cells shared by every row, by the table's spelling.
    QList<QPair<QString, QVariant>> shared = ReportPrintPipelineStage::headerCells(company, header);
    // Header names and N1 are checked before the transaction begins, so a wrong name here ends the
    // call before Printing is emptied.
    for (auto &cell : shared)
        cell.first = column(cell.first);
    const QString n1 = column(QStringLiteral("N1"));

    // Declared before the map of statements and therefore destroyed after it: if a row throws, the
    // statements are finalized first.
    DbTransaction tx(catalog);
    catalog.exec(QStringLiteral("DELETE FROM Printing"));
    sqlite3 *h = catalog.handle();
    if (!h)
        throw DbError(0, QStringLiteral("No database"));
    // Rows are written straight to the engine (a report may stage a hundred
    // thousand lines), one prepared statement for each shape of row: most
    // reports stage rows of one shape.
    std::map<QString, ReportPrintPipelineStage::Statement> prepared;
    QStringList lastNames, order;
    // Points into the map. A std::map does not move its entries when others are added, so the
    // pointer stays good while new shapes are prepared.
    ReportPrintPipelineStage::Statement *st = nullptr;
    qint64 position = 0;
    std::vector<QVariant> cells;
    std::vector<int> rowPos, sharedPos;  // where each cell goes in the statement
    int n1Pos = -1;                      // the position, unless the row gives N1
    StageRow r;
    while (next(r)) {
        ++position;
        QStringList names;
        names.reserve(r.values.size());
        for (const auto &cell : r.values)
            names << cell.first;
        // Names are compared as the rows spell them, which makes the usual case, the same shape
        // again, cheap. A row that differs only in letter case comes in here once more but reaches
        // the same key and the same statement.
        if (!st || names != lastNames) {
            // The row's cells win over the shared header cells of the same column.
            order.clear();
            QStringList own;
            for (const QString &c : names)
                own << column(c);
            // With shared cells T16 and T17 and a row giving T1 and T16, order becomes T17, T1,
            // T16 and then N1. T16 is left out here since the row has its own, and it is added
            // with the row's columns.
            for (const auto &[c, v] : shared)
                if (!own.contains(c) && !order.contains(c))
                    order << c;
            for (const QString &c : own)
                if (!order.contains(c))
                    order << c;
            if (!order.contains(n1))
                order << n1;
            const QString key = order.join(QLatin1Char(','));
            auto it = prepared.find(key);
            if (it == prepared.end()) {
                QStringList quoted, marks;
                for (const QString &c : order) {
                    quoted << QLatin1Char('"') + c + QLatin1Char('"');  // checked against the table above
                    marks << QStringLiteral("?");
                }
                it = prepared
                         .try_emplace(key, h,
                                      QStringLiteral("INSERT INTO Printing (%1) VALUES (%2)")
                                          .arg(quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))
                         .first;
            }
            st = &it->second;
            lastNames = names;
            rowPos.clear();
            // A column the row names twice gets the same place twice, so its later cell wins when
            // the values are filled in.
            for (const QString &c : own)
                rowPos.push_back(int(order.indexOf(c)));
            sharedPos.clear();
            for (const auto &cell : shared)
                sharedPos.push_back(own.contains(cell.first) ? int(order.size()) : int(order.indexOf(cell.first)));
            n1Pos = own.contains(n1) ? -1 : int(order.indexOf(n1));
        }
        // Filled with empty values for each row, so nothing of the previous row remains.
        cells.assign(size_t(order.size()) + 1, QVariant());  // the last slot takes overridden header cells
        for (qsizetype k = 0; k < shared.size(); ++k)
            cells[size_t(sharedPos[size_t(k)])] = shared[k].second;
        for (qsizetype k = 0; k < r.values.size(); ++k)
            cells[size_t(rowPos[size_t(k)])] = r.values[k].second;
        // position was raised before this, so the first row gets 1. A row that gives N1 keeps its
        // own value, but it still counts.
        if (n1Pos >= 0)
            cells[size_t(n1Pos)] = position;
        // The count leaves out the spare slot.
        st->run(catalog, h, cells, size_t(order.size()));
    }
    // Finalizes the statements before the update and the commit. st points at nothing valid from
    // here on.
    prepared.clear();
    // The figures of the end go on the last row, which the footers read.
    if (header.closing && position > 0) {
        // Read before closing() is called, so an insert made by that function on this connection
        // could not change which row is meant. With no rows staged there is no last row, and
        // closing() is not called.
        const qint64 last = sqlite3_last_insert_rowid(h);
        QStringList sets;
        QVariantList values;
        for (const auto &[c, v] : header.closing()) {
            sets << QLatin1Char('"') + column(c) + QStringLiteral("\" = ?");
            values << v;
        }
        if (!sets.isEmpty()) {
            // The row id belongs to the last question mark, the one in WHERE, so it has to follow
            // the values for SET.
            values << last;
            catalog.exec(QStringLiteral("UPDATE Printing SET %1 WHERE rowid = ?").arg(sets.join(QLatin1Char(','))), values);
        }
    }
    // Reached only when each row and the closing figures were written. An exception leaves the
    // function without a commit.
    tx.commit();
}

namespace ReportPrintPipelineStream {

enum class Affinity { Text, Real, Other };

// A text SQLite takes as a number in a REAL column.
bool numericText(const QString &t, double *out)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return false;
    bool digit = false;
    for (const QChar c : s) {
        if (c.isDigit())
            digit = true;
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('e') &&
                 c != QLatin1Char('E'))
            return false;
    }
    bool ok = false;
    const double d = s.toDouble(&ok);
    // out is written only on success, so a caller's starting value survives a text that is no
    // number.
    if (ok && digit)
        *out = d;
    return ok && digit;
}

// The value as a column of that type keeps it and a query gives it back.
QVariant asStored(const QVariant &v, Affinity a)
{
    // Column types do not change NULL, and an empty value stands for it here as it does in a
    // query's result.
    if (!v.isValid() || v.isNull())
        return {};
    const int type = v.typeId();
    // A column's affinity does not convert a blob, so it goes through before the type is looked
    // at.
    if (type == QMetaType::QByteArray)
        return v;
    const bool integer = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
                         type == QMetaType::ULongLong || type == QMetaType::Bool;
    const bool real = type == QMetaType::Double || type == QMetaType::Float;
    const QVariant text = type == QMetaType::QDate ? QVariant(DbValue::toIsoDate(v.toDate())) : QVariant(v.toString());
    switch (a) {
    case Affinity::Text:
        if (integer)
            return QString::number(v.toLongLong());
        if (real) {
            // This is how SQLite writes a real number into a text column: at most 15 significant
            // digits and always a decimal point. So 5.0 becomes 5.0, whereas the integer 5 becomes
            // 5. The buffer belongs to SQLite and goes back through sqlite3_free.
            char *t = sqlite3_mprintf("%!.15g", v.toDouble());
            const QString out = QString::fromUtf8(t);
            sqlite3_free(t);
            return out;
        }
        return text;
    case Affinity::Real: {
        if (integer || real)
            return v.toDouble();
        double d = 0;
        // Text that reads as a number becomes one, so 12.50 comes back as 12.5. Other text stays
        // text even in a REAL column.
        if (numericText(text.toString(), &d))
            return d;
        return text;
    }
    case Affinity::Other:
        if (integer)
            return v.toLongLong();
        if (real)
            return v.toDouble();
        return text;
    }
    return text;
}

class Source : public Report::RowSource {
public:
    Source(const QStringList &columns, std::function<bool(StageRow &)> next, QHash<QString, Affinity> affinity,
           QList<QPair<QString, QVariant>> shared, std::function<QList<QPair<QString, QVariant>>()> closing)
        : m_next(std::move(next)), m_closing(std::move(closing)), m_affinity(std::move(affinity))
    {
        // columns is the order in which the caller wants the values, and m_at turns a lower-case
        // name into its place there. For t1, t16 and n1 the places are 0, 1 and 2.
        for (int i = 0; i < columns.size(); ++i)
            m_at.insert(columns[i].toLower(), i);
        m_base.resize(int(columns.size()));
        m_types.resize(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            m_types[i] = m_affinity.value(columns[i].toLower(), Affinity::Other);
        // The header cells are converted once and kept in m_base, from which each row starts. A
        // header cell that was not asked for is dropped.
        for (const auto &[c, v] : shared)
            if (const int i = m_at.value(c.toLower(), -1); i >= 0)
                m_base[i] = asStored(v, m_types[i]);
        m_n1 = m_at.value(QStringLiteral("n1"), -1);
    }

    bool next(QVector<QVariant> &row) override
    {
        // The row object is used again for each call, so it is emptied first and a producer may
        // simply append its cells.
        m_row.values.clear();
        if (!m_next(m_row))
            return false;
        ++m_position;
        // Starting from the base clears the previous row's values and puts the header cells in.
        // The row's own cells are written afterwards, and so they win.
        row = m_base;
        const auto &cells = m_row.values;
        // The shape remembered from the last row is reused while the names and their order are the
        // same. The size is compared first, which keeps the index into m_shape in range.
        bool same = cells.size() == qsizetype(m_shape.size());
        for (qsizetype k = 0; same && k < cells.size(); ++k)
            same = cells[k].first == m_shape[size_t(k)].name;
        if (!same)
            reshape();
        for (qsizetype k = 0; k < cells.size(); ++k)
            if (const int i = m_shape[size_t(k)].at; i >= 0)
                row[i] = asStored(cells[k].second, m_types[i]);
        // Counts from 1 as Stage does. It is written only if the caller asked for n1 and the row
        // did not bring its own.
        if (!m_shapeGivesN1 && m_n1 >= 0)
            row[m_n1] = asStored(m_position, m_types[m_n1]);
        return true;
    }

    std::vector<std::pair<int, QVariant>> closing() override
    {
        std::vector<std::pair<int, QVariant>> out;
        if (!m_closing)
            return out;
        for (const auto &[c, v] : m_closing()) {
            const QString name = c.trimmed().toLower();
            // A name Printing lacks is an error, as in Stage, while a known column that was not
            // asked for is skipped without a word.
            if (!m_affinity.contains(name))
                throw ReportError(QStringLiteral("the column %1 is not in Printing").arg(c));
            if (const int i = m_at.value(name, -1); i >= 0)
                out.emplace_back(i, asStored(v, m_types[i]));
        }
        return out;
    }

private:
    // Where the cells of a row of this shape (its cells' names in order) go:
    // worked out once for each shape, as a report's rows mostly share one.
    void reshape()
    {
        m_shape.clear();
        m_shapeGivesN1 = false;
        for (const auto &[c, v] : m_row.values) {
            const QString name = c.trimmed().toLower();
            if (!m_affinity.contains(name))
                throw ReportError(QStringLiteral("the column %1 is not in Printing").arg(c));
            // Noted even when n1 is not among the columns asked for, since it describes the row
            // and not the request.
            m_shapeGivesN1 = m_shapeGivesN1 || name == QLatin1String("n1");
            // The name is kept exactly as the row spells it, because next() compares it with the
            // raw names. A place of -1 makes next() skip that cell.
            m_shape.push_back({c, m_at.value(name, -1)});
        }
    }

    struct Cell {
        QString name;  // as the row names it
        int at = -1;   // its place in the row handed over; -1: a column not asked for
    };
    std::vector<Cell> m_shape;
    bool m_shapeGivesN1 = false;
    std::function<bool(StageRow &)> m_next;
    std::function<QList<QPair<QString, QVariant>>()> m_closing;
    QHash<QString, Affinity> m_affinity;  // every column of Printing, lower case
    QHash<QString, int> m_at;
    std::vector<Affinity> m_types;
    QVector<QVariant> m_base;
    StageRow m_row;
    qint64 m_position = 0;
    int m_n1 = -1;
};

}  // namespace ReportPrintPipelineStream

std::function<std::unique_ptr<Report::RowSource>(const QStringList &columns)>
StreamedRows(const Db &catalog, const Db *company, std::function<bool(StageRow &)> next, const StageHeader &header)
{
    using namespace ReportPrintPipelineStream;
    QHash<QString, Affinity> affinity;
    // The type is raised to upper case in the query because the tests below are case-sensitive.
    // VARCHAR(50) contains CHAR and counts as Text, DOUBLE as Real and INTEGER as Other.
    QSqlQuery q = catalog.query(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info('Printing')"));
    while (q.next()) {
        const QString type = q.value(1).toString();
        affinity.insert(q.value(0).toString().toLower(), type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT")) ||
                                                                  type.contains(QLatin1String("CLOB"))
                                                              ? Affinity::Text
                                                          : type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
                                                                  type.contains(QLatin1String("DOUB"))
                                                              ? Affinity::Real
                                                              : Affinity::Other);
    }
    // The company header is read now, when the function is called, and not when the rows are
    // pulled. The result holds neither database reference, so both need to live only for this
    // call.
    const QList<QPair<QString, QVariant>> shared = ReportPrintPipelineStage::headerCells(company, header);
    for (const auto &[c, v] : shared)
        if (!affinity.contains(c.trimmed().toLower()))
            throw ReportError(QStringLiteral("the column %1 is not in Printing").arg(c));
    // Each call builds its own Source with a copy of next. State that the producer reaches by
    // reference or pointer is therefore shared between the sources, while state held by value
    // starts afresh in each.
    return [next = std::move(next), affinity, shared, closing = header.closing](const QStringList &columns) -> std::unique_ptr<Report::RowSource> {
        return std::make_unique<Source>(columns, next, affinity, shared, closing);
    };
}

QString LabelText(const QString &layoutPath)
{
    return QStringLiteral("RPT File :") + layoutPath;
}

Report::BandHook BarePictureHook(const QString &bandName, const QString &fileObject, const QString &pictureObject)
{
    return [bandName, fileObject, pictureObject](Report::BandFormat &band) {
        // The hook is called with a band to format and acts only on the one with this name. If
        // either object is missing from it, nothing is changed.
        if (!band.band || band.band->name != bandName)
            return;
        Report::FormattedObject *file = band.object(fileObject);
        Report::FormattedObject *picture = band.object(pictureObject);
        if (!file || !picture)
            return;
        QString name = file->text.trimmed();
        // An empty name leaves the picture as it is, unlike a name that is refused below, which
        // clears it.
        if (name.isEmpty())
            return;
        // A stored path may come from another machine: only its last part.
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // C:\pics\a.png becomes C:/pics/a.png and then a.png, which is looked up in Images. A path
        // ending in a slash leaves an empty name and clears the picture.
        name = name.section(QLatin1Char('/'), -1);
        if (name.isEmpty() || name != ProgramFolder::SafeFileName(name)) {
            picture->picture = QImage();
            return;
        }
        // A file that is missing or is no image gives a null QImage and no error.
        picture->picture = QImage(ProgramFolder::path(QStringLiteral("Images/") + name));
    };
}

QWidget *Show(const HandOver &h)
{
    auto *w = Windows::Show<frmPrint1>();
    if (!w)
        return nullptr;
    // The window is returned only if it took the report, so for a caller null means that nothing
    // is shown.
    return w->ShowReport(h) ? w : nullptr;
}

}  // namespace ReportPrintPipeline

namespace {
// Screens built before this folder print through PrintRequest.
[[maybe_unused]] const bool kReportPrintPipelineHandlesRequests =
    PrintRequest::SetHandler([](const PrintRequest::Request &r) -> QWidget * {
        ReportPrintPipeline::HandOver h;
        h.layout = r.layout;
        h.orderByN1 = r.orderByN1;
        h.zoom = r.zoom;
        h.hidePrint = r.hidePrint;
        // Without a picture band the hook stays unset.
        if (!r.pictureBand.isEmpty())
            h.bandHook = ReportPrintPipeline::BarePictureHook(r.pictureBand, r.fileObject, r.pictureObject);
        return ReportPrintPipeline::Show(h);
    });
}  // namespace
