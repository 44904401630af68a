#pragma once

// The computer player's scores of a nation, kept in the nation's turn. Each
// ends in a normalised total; the situation analysis fills them, and they
// are zero until it has.

namespace Zandrel::Vantora::AI {

// Sums over the nation's castles.
struct GOVERNMENT_SCORE {
    float farms = 0.0f;
    float townValue = 0.0f;
    float durabilityRate = 0.0f;  // durability in percent of its maximum
    float foodRate = 0.0f;        // food in percent of its maximum
    float approvalRate = 0.0f;
    float total = 0.0f;
};

// Sums over the nation's officers.
struct MILITARY_SCORE {
    float reserved0 = 0.0f;  // never set
    float reserved1 = 0.0f;  // never set
    float soldierScore = 0.0f;
    float spiritScore = 0.0f;
    float total = 0.0f;
};

}  // namespace Zandrel::Vantora::AI

namespace Zandrel::Vantora {

// How the nation stands with the others.
struct DIPLOMACY_SCORE {
    double relationTotal = 0.0;  // the relation values to every other nation
    double allianceRate = 0.0;   // treaty partners' strength against the others', in percent
    double total = 0.0;
};

}  // namespace Zandrel::Vantora
