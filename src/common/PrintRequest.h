#pragma once
// Screens of the folders built before the report renderer (accounts,
// members) hand a staged report to the preview through this request; the
// printing folder installs the handler, so those folders never include the
// renderer.

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace PrintRequest {

struct Request {
    QString layout;          // name of the layout in Reports/
    bool orderByN1 = false;  // rows read in N1 order
    int zoom = 115;
    bool hidePrint = false;
    // A picture per band: in each band named pictureBand, the picture object
    // pictureObject shows the file in Images whose bare name the band's object
    // fileObject holds (an empty name leaves the picture as it is).
    QString pictureBand, fileObject, pictureObject;
};

using Handler = std::function<QWidget *(const Request &)>;
bool SetHandler(Handler handler);
// Shows the preview; nullptr when it cannot (the reason was shown).
QWidget *Show(const Request &request);

}  // namespace PrintRequest
