#pragma once
// Picture files by their extension, as the shell's symbol pictures take them. The symbol
// list itself (LoadImageListFromFile) is the row editor's, shared by every program.
#include "common/dialogs/records/core/symbollists.h"

#include <QImage>
#include <QString>

#include <optional>

namespace kvp::shell {

// A picture file by its extension (".BMP", ".GIF", ".PNG", ".TIF" or ".JPG", any case) as a
// 32-bit bitmap with alpha. nullopt when the file does not exist, or (after the error
// "Vælg et gyldigt bitmap format..") when its extension is another; a file that does not
// decode gives "Fejl i fil:" with its name and an empty image.
std::optional<QImage> LoadBitmapByExtension(const QString& file);

} // namespace kvp::shell
