#include "app/MDIForm1.h"

#include <QtWidgets/QMdiArea>

#include "common/WindowRegistry.h"
#include "common/globals.h"

MDIForm1::MDIForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Garnavo"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    resize(1280, 800);
    Windows::SetMdiArea(m_mdi);
    gMainWindow = this;
}

MDIForm1::~MDIForm1()
{
    if (Windows::MdiArea() == m_mdi)
        Windows::SetMdiArea(nullptr);
    if (gMainWindow == this)
        gMainWindow = nullptr;
}
