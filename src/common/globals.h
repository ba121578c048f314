#pragma once
// Program-wide state shared by the screens: the database handles opened at
// start-up and when a company opens, the login state, and the hand-over
// values by which lists open a saved record in its window. Each is written by
// the code that owns it (start-up, company open, login) and read everywhere.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "common/Db.h"

class QMainWindow;

// Database handles.
extern Db gCatalogDb;       // Zedodurov12.mdb: company list, paths, formats, print staging
extern Db gCompanyDb;       // the open company's Razidudiru12.mdb
extern Db gPackageDb;       // Package.mdb: dealer branding, help videos
extern Db gLabelDb;         // BarDb/dbCake.mdb: label print buffer
extern Db gSmsDb;           // SMS.mdb: SMS queue and log (when present)
extern Db gReportDesignDb;  // Customize/Query Manager.mdb: user register designs
extern Db gWhatsAppDb;      // wa/WaDB.mdb: WhatsApp queue (when present)
extern Db gDbInfoDb;        // DBInfo.mdb: mail sender and synchronisation parameters
extern Db gPrevYearDb;      // the previous year's company file, when one is opened

// The open company.
extern QString gCompanyPath;  // folder of the open company ("Data N")
extern QString gCompanyName;
extern QString gCompanyNameText;
extern QString gCompanyCity;
extern QString gCompanyStateCode;
extern QString gCompanyStateCodeText;
// The party last confirmed on an entry screen (order, purchase, GST voucher).
extern QString gPartyGSTIN;
extern QString gPartyStateCode;
extern QString gPartyCity;
extern QString gPartyEmail;
extern QString gCompanyStateName;
extern QString gCompanyCountry;
extern QString gCompanyISDCode;
extern QString gCompanyGSTIN;
extern QString gPrevYearPath;

// Financial year of the open company.
extern QDate gFYStart;
extern QDate gFYEnd;
extern QString gFYStartText;  // "dd-MMM-yy"
extern QString gFYEndText;
extern QString gFYStartYear;  // "yyyy"
extern QString gFYEndYear;
extern QString gFYCode;       // "2425" for 2024-25
extern QString gFYCaption;

// Freeze dates (an invalid date means no freeze).
extern QDate gFreezeSaleDate;
extern QDate gFreezePaymentDate;
extern QDate gFreezeBankDate;
extern QDate gFreezeJournalDate;

// Login state.
extern qint64 gLoginNo;
extern QString gUserID;
extern QString gUserName;
extern QString gUserPosition;
extern QString gLoginPosition;
extern QString gUserCode;
extern QString gMailUser;
extern QString gMailPassword;  // never logged or shown
extern QString gScreenSize;
extern QString gShortDateFormat;  // the program's default date-to-text form ("dd-MMM-yy")

// Options copied at login by ApplyUserRights.
extern QString gItemValuationPrice;  // price basis of closing stock
extern QString gClosingStockValuation;  // closing stock method of the final accounts (Options.ClosingStockValuation)
extern QString gSmsGatewayUrl;       // start of the SMS gateway URL
extern QString gSmsMobileParam;      // URL text before the mobile number
extern QString gSmsMessageParam;     // URL text before the message
extern QString gReportDateMode;      // "Show Current Date": registers start at today
extern QString gShowSideBar;         // "Y" when the shortcut side bar is wanted
extern QString gFlexibleJForm;       // "Y"/"N": flexible purchaser entry, set by the options save

// Versions (splash and updater).
extern QString gAppVersion;
extern QString gLatestVersion;
extern QString gUpdateImageFile;

// Opening a saved record from a list or register.
extern qint64 gOpenRecordID;
extern QString gOpenContext;
extern QString gOpenRecordName;

// Bill printing: the voucher kind whose formats the print dialog lists.
extern QString gPrintFormatType;

// The main window, once it exists.
extern QMainWindow *gMainWindow;

// Clears the company and login state (company closed).
void ClearCompanyState();
