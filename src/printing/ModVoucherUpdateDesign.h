#pragma once
// Reopening a saved report design in the designer. It lives beside the
// designer: the master loaders' folder does not reach up into printing.

namespace ModVoucherUpdate {

// Opens the design whose id is in gOpenRecordID (whatever gOpenContext
// holds) in frmDesignMyReport: its id, name, file, kind and format (a design
// of any format but "Stock Report" as a "Register" design), the catalogue of
// its format with the design's columns ticked, the chosen columns in their saved
// order, the save panel shown and Save captioned "&Update Design Report".
void LoadReportDesignForEdit();

}  // namespace ModVoucherUpdate
