// A bare Qt MDI program with SQLite, the yardstick of the program's start:
// a main window with an MDI area and a child window, a database file opened
// (and its schema read) in the program folder given as the first argument,
// the window shown, and an exit once it is on the screen.
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTreeWidget>

namespace {

class QuitWhenShown : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && qobject_cast<QWindow *>(o) && static_cast<QWindow *>(o)->isExposed())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(folder);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(folder + QStringLiteral("/bare.db"));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Company (CompanyName TEXT, City TEXT)"));
        q.exec(QStringLiteral("SELECT CompanyName, City FROM Company"));
        while (q.next()) {
        }
    }
    QuitWhenShown quit;
    app.installEventFilter(&quit);
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&Masters"));
    auto *area = new QMdiArea;
    w.setCentralWidget(area);
    auto *list = new QTreeWidget;
    list->setHeaderLabels({QStringLiteral("Company"), QStringLiteral("City")});
    area->addSubWindow(list)->show();
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
