#pragma once

#include <string>
#include <vector>

#include "eng/core/Math.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::Event {

// The number n of the picture an event window shows: its child "Image<n>".
using ImageType = int;

// A random event of the month: a drought, an earthquake, a revolt, a good
// harvest and the like. An event applies its whole effect to the world in
// its own init(), which reports false (and the event does not exist) when
// its conditions are not met. Afterwards it only holds what its window
// shows: the title, the filled-in message, the picture and the message's
// colour. It draws nothing itself; the event window keeps it as a child.
//
// The player's nation and the world are those of the current scene layer.
class Event : public ObjectBase {
public:
    // The base set-up every event's init() runs first: empty texts, white,
    // picture 1, and the language arrays of the titles ("EventName") and the
    // message templates ("EventMessage").
    bool init() override;

    virtual eng::Color4B getMessageColor() const { return messageColor; }
    virtual std::string getTitle() const { return title; }
    virtual void setTitle(std::string text);
    virtual std::string getShowMessage() const { return showMessage; }
    virtual void setShowMessage(std::string text);
    virtual ImageType getImageType() const { return imageType; }
    virtual void setImageType(ImageType type) { imageType = type; }

    // Stored and never followed.
    void setNext(Event* event) { next = event; }

    // Whether the player's nation owns a castle in the province.
    bool isSelfAreaEvent(int countryID) const;
    // Whether a nation of that ID exists and is the player's.
    bool isSelfHumanEvent(int nationID) const;

    // The message colours of an event that concerns the player: green for a
    // gain, red for a loss, magenta for a faction founded in his nation.
    void setPlusColor();
    void setMinusColor();
    void setUnkownColor();
    void setMessage(const std::string& text) { setShowMessage(text); }

    // A rising or falling number over the castle on the strategic map. The
    // map does not exist yet, so nothing is shown.
    void createEffectUpValue(int castleID, int value);
    void createEffectDownValue(int castleID, int value);

protected:
    Event* next = nullptr;  // not owned
    eng::Color4B messageColor;
    std::vector<std::string> eventNames;
    std::vector<std::string> eventMessages;
    std::string title;
    std::string showMessage;
    ImageType imageType = 1;
};

}  // namespace Zandrel::Vantora::Event
