#pragma once

namespace Zandrel::Vantora::Stream {

// Base of the scenario and save file readers and writer.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

protected:
    ~Stream() = default;
};

}  // namespace Zandrel::Vantora::Stream
