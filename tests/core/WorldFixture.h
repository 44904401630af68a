#pragma once

#include <string>

#include "eng/core/Ref.h"
#include "lib/LangUtil.h"
#include "support/TempDir.h"
#include "world/Castle.h"
#include "world/Human.h"
#include "world/Nation.h"

namespace Zandrel::TestSupport {

// A node-based database or pipe made with new and held by a RefPtr.
template <class T>
eng::RefPtr<T> makeOwned() {
    T* object = new T();
    eng::RefPtr<T> held(object);
    object->release();
    return held;
}

// Opens a small language file with the name arrays the databases read.
inline void openTestLanguage() {
    static TempDir dir;
    const std::string text = R"({
        "AgePlate": "%d/%d",
        "Equipment": ["e0", "e1", "e2", "e3", "e4", "e5"],
        "HumanStatus": ["s0", "s1", "s2", "s3", "s4", "s5"],
        "HumanPost": ["p0", "p1", "p2", "p3", "p4"],
        "DiplomacyState": ["d0", "none", "ally", "vassal2", "vassal1"],
        "NationNameTemplate": "House %s",
        "Number": 5,
        "Mixed": ["a", 1]
    })";
    const std::string path =
        dir.write("jp.json", std::vector<unsigned char>(text.begin(), text.end()));
    Lib::LangUtil::openStringLanguageFile(path);
}

// Opens the test language file when made. The databases read their name
// tables as they are made, so a world lists this as a base (or a member)
// before itself; then nothing is reported missing.
struct TestLanguage {
    TestLanguage() { openTestLanguage(); }
};

inline Vantora::Castle::Castle* castle(int id, int nation) {
    auto* c = new Vantora::Castle::Castle();
    c->setCastleID(id);
    c->setNationID(nation);
    return c;
}

inline Vantora::Nation::Nation* nation(int id, int head) {
    auto* n = new Vantora::Nation::Nation();
    n->setNationID(id);
    n->setHeadID(head);
    return n;
}

inline Vantora::Human::Human* human(
    int id, int master, int born, int nowYear,
    Vantora::Human::HumanStatus state = Vantora::Human::HumanStatus::Normal) {
    auto* h = new Vantora::Human::Human();
    h->setHumanID(id);
    h->setMasterID(master);
    h->setBorn(static_cast<short>(born));
    h->setNowYear(nowYear);
    h->setState(state);
    return h;
}

}  // namespace Zandrel::TestSupport
