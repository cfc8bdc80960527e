#pragma once
// Checks the three header packets of every Vorbis stream in an Ogg file against the Vorbis I
// layout before a decoder sees them: the identification (channels, rate, block sizes), the
// comment lengths and the whole setup (codebooks, floors, residues, mappings, modes), with every
// count, index and size the decoder later divides by or allocates from. A file that fails is
// not handed to the decoder at all, so a damaged or crafted sound stays silent instead of
// taking the program down.
#include <string>
#include <string_view>

namespace engine {

class VorbisHeaderCheck {
public:
    // Empty when every Vorbis stream in the file has sound headers; else why not.
    static std::string checkFile(const std::string& path);
    static std::string checkBytes(std::string_view bytes);

    // Single packets: the identification header (sets channels) and the setup header of a
    // stream with that many channels.
    static std::string checkIdentification(std::string_view packet, int& channels);
    static std::string checkComment(std::string_view packet);
    static std::string checkSetup(std::string_view packet, int channels);
};

} // namespace engine
