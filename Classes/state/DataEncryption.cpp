/*
 * Reads the named resource whole and writes it back under that name.
 */
#include "state/DataEncryption.h"

#include "core/Files.h"
#include "extension/io/IOHelper.h"

void DataEncryption::copyData(const std::string& name) {
    IOHelper::writeWholeFile(name, eng::files::read(name).value_or(""));
}
