#include "model/errors.h"

#include "model/host.h"

namespace tolvane {

void FillErrorTable(ErrorTable& table) {
  table = {
      {3, "Return without GoSub"},
      {5, "   Invalid procedure call"},
      {6, "   Overflow"},
      {7, "   Out of memory"},
      {9, "   Subscript out of range"},
      {10, "  This array is fixed or temporarily locked"},
      {11, "  Division by zero"},
      {13, "  Type mismatch"},
      {14, " Out of string space"},
      {16, "  Expression Too Complex"},
      {17, "  Can 't perform requested operation"},
      {18, "  User interrupt occurred"},
      {20, "  Resume without error"},
      {28, "  Out of stack space"},
      {35, "  Sub, Function, or Property not defined"},
      {47, "  Too many DLL application clients"},
      {48, "  Error in loading DLL"},
      {49, "  Bad DLL calling convention"},
      {51, "  Internal Error"},
      {52, "  Bad file name or number"},
      {53, "  File Not found"},
      {54, "  Bad file mode"},
      {55, "  File already open"},
      {57, "  Device I/O error"},
      {58, "  File already exists"},
      {59, "  Bad record length"},
      {61, "  Disk full"},
      {62, "  Input past end of file"},
      {63, "  Bad record number"},
      {67, "  Too many files"},
      {68, " Device unavailable"},
      {70, "  Permission denied"},
      {71, "  Disk Not ready"},
      {74, " Can 't rename with different drive"},
      {75, " Path/File access error"},
      {76, "  Path Not found"},
      {91, " Object variable or With block variable not set"},
      {92, "  For loop not initialized"},
      {93, "  Invalid pattern string"},
      {94, "  Invalid use of Null"},
      {444, "Method not applicable in this context"},
      {452, " Invalid ordinal"},
      {453, " Specified DLL function not found"},
      {457, " Duplicate Key"},
      {460, " Invalid Clipboard format"},
      {461, " Specified format doesn't match format of data"},
      {480, " Can 't create AutoRedraw image"},
      {481, " Invalid Picture"},
      {482, " Printer Error"},
      {483, " Printer driver does not support specified property"},
      {484, " Problem getting printer information from the system. Make sure the printer is set up correctly"},
      {485, " Invalid picture type"},
      {520, "Can 't empty Clipboard"},
      {521, " Can 't open Clipboard"},
  };
}

std::string LookupErrorText(const ErrorTable& table, int number) {
  std::string text = "Unknown Error";
  for (const ErrorEntry& entry : table)
    if (entry.number == number) text = entry.text;
  return text;
}

void ShowError(Host& host, const ErrorTable& table, int number, std::string_view context, std::string_view title) {
  host.MessageBox(std::string(title), LookupErrorText(table, number) + std::string(context), Buttons::OK);
}

void ErrorReporter::TellPlace() const {
  if (place && place->list) host.BoxConcernsLine(*place->list, place->line);
}

void ErrorReporter::ShowError(int number, std::string_view context, std::string_view title) const {
  TellPlace();
  tolvane::ShowError(host, table, number, context, title);
}

void ErrorReporter::ShowMessage(std::string_view title, std::string_view text) const {
  TellPlace();
  host.MessageBox(std::string(title), std::string(text), Buttons::OK);
}

}  // namespace tolvane
