#pragma once

namespace Zandrel::Lib {

// A counter that wraps to 0 at every multiple of its period.
class IntCounter {
public:
    explicit IntCounter(int max) { setMax(max); }

    // A period of 0 is taken as 1.
    void setMax(int max) { period = max == 0 ? 1 : max; }
    void count() {
        ++value;
        if (value % period == 0) value = 0;
    }
    // Counts, then true once in every period calls.
    bool isUpdateWithCount() {
        count();
        return value == 0;
    }
    bool isUpdate() const { return value == 0; }
    void setValue(int v) { value = v; }
    void reset() { value = 0; }
    int getCount() const { return value; }

private:
    int value = 0;
    int period = 1;
};

}  // namespace Zandrel::Lib
