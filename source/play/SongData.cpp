/*
 * Compares charts field by field, with sections in order. Stored members the reader knows count
 * only through the fields read from them; ChartText compares the unknown ones.
 */
#include "play/SongData.h"

#include "play/ChartText.h"

bool SongData::operator==(const SongData& other) const {
    return song == other.song && notes == other.notes && bpm == other.bpm && needsVoices == other.needsVoices &&
        speed == other.speed && player1 == other.player1 && player2 == other.player2 && gfVersion == other.gfVersion &&
        noteStyle == other.noteStyle && stage == other.stage && validScore == other.validScore &&
        ChartText::sameUnknownMembers(members, other.members, ChartText::songKeys());
}
