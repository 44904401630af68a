#pragma once

namespace Zandrel::Vantora {

// Base of every world record. clone() hands back the record itself; nothing
// is copied. Records are deleted through this base by their databases, so the
// destructor is virtual.
class VantoraData {
public:
    VantoraData() = default;
    VantoraData(const VantoraData&) = default;
    VantoraData& operator=(const VantoraData&) = default;
    virtual ~VantoraData();

    virtual VantoraData* clone() { return this; }
};

}  // namespace Zandrel::Vantora
