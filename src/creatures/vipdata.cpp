/*
 * Creates the shared empty record on first use and tests other records against it, field by field,
 * leaving out the groups.
 */
#include "creatures/vipdata.h"

namespace orvan::creatures {

const TVipData& TVipData::empty()
{
    static const TVipData emptyRecord;
    return emptyRecord;
}

bool TVipData::isNull() const
{
    const TVipData& e = empty();
    return id == e.id && name == e.name && description == e.description && iconId == e.iconId && notify == e.notify &&
           state == e.state;
}

} // namespace orvan::creatures
