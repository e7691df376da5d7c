#pragma once
// The popup menu of a form's file list: "Fjern" and "Rediger", each doing what the form's
// remove and edit buttons do.
#include <functional>

namespace kvp::shell {

class TFileListField;

void AddFileListPopup(TFileListField* list, std::function<void()> remove, std::function<void()> edit);

} // namespace kvp::shell
