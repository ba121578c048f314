#include "common/globals.h"

Db gCatalogDb(QStringLiteral("catalog"));
Db gCompanyDb(QStringLiteral("company"));
Db gPackageDb(QStringLiteral("package"));
Db gLabelDb(QStringLiteral("label"));
Db gSmsDb(QStringLiteral("sms"));
Db gReportDesignDb(QStringLiteral("reportdesign"));
Db gWhatsAppDb(QStringLiteral("whatsapp"));
Db gDbInfoDb(QStringLiteral("dbinfo"));
Db gPrevYearDb(QStringLiteral("prevyear"));

QString gCompanyPath;
QString gCompanyName;
QString gCompanyNameText;
QString gCompanyCity;
QString gCompanyStateCode;
QString gCompanyStateCodeText;
QString gPartyGSTIN;
QString gPartyStateCode;
QString gPartyCity;
QString gPartyEmail;
QString gCompanyStateName;
QString gCompanyCountry;
QString gCompanyISDCode;
QString gCompanyGSTIN;
QString gPrevYearPath;

QDate gFYStart;
QDate gFYEnd;
QString gFYStartText;
QString gFYEndText;
QString gFYStartYear;
QString gFYEndYear;
QString gFYCode;
QString gFYCaption;

QDate gFreezeSaleDate;
QDate gFreezePaymentDate;
QDate gFreezeBankDate;
QDate gFreezeJournalDate;

qint64 gLoginNo = 0;
QString gUserID;
QString gUserName;
QString gUserPosition;
QString gLoginPosition;
QString gUserCode;
QString gMailUser;
QString gMailPassword;
QString gScreenSize;
QString gItemValuationPrice;
QString gClosingStockValuation;
QString gSmsGatewayUrl;
QString gSmsMobileParam;
QString gSmsMessageParam;
QString gReportDateMode;
QString gFlexibleJForm;
QString gShowSideBar;
QString gShortDateFormat = QStringLiteral("dd-MMM-yy");

QString gAppVersion;
QString gLatestVersion;
QString gUpdateImageFile;

qint64 gOpenRecordID = 0;
QString gOpenContext;
QString gOpenRecordName;

QString gPrintFormatType;

QMainWindow *gMainWindow = nullptr;

void ClearCompanyState()
{
    gCompanyDb.close();
    gPrevYearDb.close();
    gCompanyPath.clear();
    gCompanyName.clear();
    gCompanyNameText.clear();
    gCompanyCity.clear();
    gCompanyStateCode.clear();
    gCompanyStateCodeText.clear();
    gPartyGSTIN.clear();
    gPartyStateCode.clear();
    gPartyCity.clear();
    gPartyEmail.clear();
    gCompanyStateName.clear();
    gCompanyCountry.clear();
    gCompanyISDCode.clear();
    gCompanyGSTIN.clear();
    gPrevYearPath.clear();
    gFYStart = gFYEnd = QDate();
    gFYStartText.clear();
    gFYEndText.clear();
    gFYStartYear.clear();
    gFYEndYear.clear();
    gFYCode.clear();
    gFYCaption.clear();
    gFreezeSaleDate = gFreezePaymentDate = gFreezeBankDate = gFreezeJournalDate = QDate();
    gLoginNo = 0;
    gUserID.clear();
    gUserName.clear();
    gUserPosition.clear();
    gLoginPosition.clear();
    gUserCode.clear();
    gMailUser.clear();
    gMailPassword.clear();
    gOpenRecordID = 0;
    gOpenContext.clear();
    gOpenRecordName.clear();
}
