// Every message the engine says, by id, with its English text: %1, %2...
// stand for its parts (see engine/message.h). The texts are marked for the
// window's translators, who see them in the context "Messages"; a new
// message needs its translations in translations/*.ts (the translation
// tests check that every id has one, with the same placeholders).
//
// TOLVANE_MESSAGE(Id, QT_TRANSLATE_NOOP("Messages", "English text"))

// Damaged pictures, still used.
TOLVANE_MESSAGE(EndsEarly,
                QT_TRANSLATE_NOOP("Messages", "'%1' ends early: part of its page will be grey"))
TOLVANE_MESSAGE(Damaged, QT_TRANSLATE_NOOP("Messages",
                                           "'%1' is damaged (%2): part of its page may look wrong"))
TOLVANE_MESSAGE(EndsEarlyNote,
                QT_TRANSLATE_NOOP("Messages", "ends early: part of its page will be grey"))
TOLVANE_MESSAGE(DamagedNote,
                QT_TRANSLATE_NOOP("Messages", "is damaged (%1): part of its page may look wrong"))

// What a run did that the user may want to know.
TOLVANE_MESSAGE(RecodedAsJpeg,
                QT_TRANSLATE_NOOP("Messages", "'%1' was coded again as JPEG at quality %2"))
TOLVANE_MESSAGE(ChainOfPagesLoops,
                QT_TRANSLATE_NOOP("Messages",
                                  "'%1': its chain of pages leads back to a page already read "
                                  "after page %2; its pages end there"))
TOLVANE_MESSAGE(NoTextLayer, QT_TRANSLATE_NOOP("Messages", "no text layer for '%1': %2"))
TOLVANE_MESSAGE(ProfileTooNewForPdfA1,
                QT_TRANSLATE_NOOP("Messages",
                                  "the colour profile of '%1' is of ICC version %2, which PDF/A-1b "
                                  "cannot hold; left out (PDF/A-2b keeps it)"))
TOLVANE_MESSAGE(CannotTellOrientation,
                QT_TRANSLATE_NOOP("Messages", "cannot tell which way '%1' stands: %2"))
TOLVANE_MESSAGE(NotVerifiable,
                QT_TRANSLATE_NOOP("Messages",
                                  "'%1' is not a file that can be read back; not verified"))
TOLVANE_MESSAGE(ArchivalTextCut,
                QT_TRANSLATE_NOOP("Messages",
                                  "the document's %1: more than the 65,535 bytes a text of an "
                                  "archival PDF may hold; cut to its first %2 characters"))
TOLVANE_MESSAGE(Title, QT_TRANSLATE_NOOP("Messages", "title"))
TOLVANE_MESSAGE(Author, QT_TRANSLATE_NOOP("Messages", "author"))
TOLVANE_MESSAGE(Subject, QT_TRANSLATE_NOOP("Messages", "subject"))
TOLVANE_MESSAGE(Keywords, QT_TRANSLATE_NOOP("Messages", "keywords"))
TOLVANE_MESSAGE(SameSizeBelowReadable,
                QT_TRANSLATE_NOOP("Messages",
                                  "\"Same size\" brings pages %1 under 150 pixels an inch of their "
                                  "paper: their text may be hard to read"))

// What became of the pages, a line for each way.
TOLVANE_MESSAGE(KeptInColour, QT_TRANSLATE_NOOP("Messages", "kept in colour: pages %1"))
TOLVANE_MESSAGE(ScannedBlackAndWhite,
                QT_TRANSLATE_NOOP("Messages", "scanned black and white: pages %1"))
TOLVANE_MESSAGE(ScannedGray, QT_TRANSLATE_NOOP("Messages", "scanned gray: pages %1"))
TOLVANE_MESSAGE(
    KeptGrayTooFaint,
    QT_TRANSLATE_NOOP("Messages",
                      "kept gray, their print too faint or thin for black and white: pages %1"))
TOLVANE_MESSAGE(KeptAsTheyCame,
                QT_TRANSLATE_NOOP("Messages",
                                  "kept as they came, no larger than coded again: pages %1"))
TOLVANE_MESSAGE(Straightened, QT_TRANSLATE_NOOP("Messages", "straightened: pages %1"))
TOLVANE_MESSAGE(TurnedUpright,
                QT_TRANSLATE_NOOP("Messages", "turned upright by their text: pages %1"))
TOLVANE_MESSAGE(
    NoSureOrientation,
    QT_TRANSLATE_NOOP("Messages",
                      "left as they stand, their text gave no sure orientation: pages %1"))
