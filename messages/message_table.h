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
                                  "\"Same size\" brings %1 under 150 pixels an inch of their "
                                  "paper: their text may be hard to read"))

// Which pages: "page 3", "pages 1-3, 5".
TOLVANE_MESSAGE(OnePage, QT_TRANSLATE_NOOP("Messages", "page %1"))
TOLVANE_MESSAGE(SomePages, QT_TRANSLATE_NOOP("Messages", "pages %1"))

// What became of the pages, a line for each way.
TOLVANE_MESSAGE(KeptInColour, QT_TRANSLATE_NOOP("Messages", "kept in colour: %1"))
TOLVANE_MESSAGE(ScannedBlackAndWhite, QT_TRANSLATE_NOOP("Messages", "scanned black and white: %1"))
TOLVANE_MESSAGE(ScannedGray, QT_TRANSLATE_NOOP("Messages", "scanned gray: %1"))
TOLVANE_MESSAGE(KeptAsPhotos,
                QT_TRANSLATE_NOOP("Messages",
                                  "photos left alone by the scan setting, which is one from an "
                                  "earlier session (press OK in Page settings to apply it to "
                                  "photos too): %1"))
TOLVANE_MESSAGE(KeptGrayTooFaint,
                QT_TRANSLATE_NOOP(
                    "Messages", "kept gray, their print too faint or thin for black and white: %1"))
TOLVANE_MESSAGE(KeptAsTheyCame,
                QT_TRANSLATE_NOOP("Messages", "kept as they came, no larger than coded again: %1"))
TOLVANE_MESSAGE(Straightened, QT_TRANSLATE_NOOP("Messages", "straightened: %1"))
TOLVANE_MESSAGE(
    KeptUnder, QT_TRANSLATE_NOOP("Messages",
                                 "the PDF takes %1 MB of the %2 MB asked; pictures coded again %3: "
                                 "%4, %5 of them with fewer pixels; kept as they were: %6"))
TOLVANE_MESSAGE(AtQuality, QT_TRANSLATE_NOOP("Messages", "at quality %1"))
TOLVANE_MESSAGE(AtQualities, QT_TRANSLATE_NOOP("Messages", "at quality %1 to %2"))
TOLVANE_MESSAGE(CannotKeepUnder,
                QT_TRANSLATE_NOOP("Messages",
                                  "the PDF cannot be brought under %1 MB: its pages and the "
                                  "pictures that are not JPEG take %2 MB"))
TOLVANE_MESSAGE(OverTheSizeAsked,
                QT_TRANSLATE_NOOP("Messages", "the PDF takes %1 MB, more than the %2 MB asked"))
TOLVANE_MESSAGE(KeptUndecoded,
                QT_TRANSLATE_NOOP(
                    "Messages", "kept as they came, their pictures not decoded or coded again: %1"))
TOLVANE_MESSAGE(BroughtDownToDpi, QT_TRANSLATE_NOOP("Messages", "brought down to %1 dpi: %2"))
TOLVANE_MESSAGE(KeptAboveDpi,
                QT_TRANSLATE_NOOP("Messages",
                                  "kept above %1 dpi as they came (CMYK, or pictures of other "
                                  "formats): %2"))
TOLVANE_MESSAGE(TurnedUpright, QT_TRANSLATE_NOOP("Messages", "turned upright by their text: %1"))
TOLVANE_MESSAGE(CameraTurnNotFollowed,
                QT_TRANSLATE_NOOP("Messages",
                                  "%1: the camera recorded them turned, which turning by the text "
                                  "does not follow; \"Turn photos upright as the camera recorded\" "
                                  "(--auto-rotate) does"))
TOLVANE_MESSAGE(NoSureOrientation,
                QT_TRANSLATE_NOOP("Messages",
                                  "left as they stand, their text gave no sure orientation: %1"))

// A text from elsewhere (a library, the system), as it comes; a picture
// named, and what is wrong with it.
TOLVANE_MESSAGE(AsItCame, QT_TRANSLATE_NOOP("Messages", "%1"))
TOLVANE_MESSAGE(NamedReason, QT_TRANSLATE_NOOP("Messages", "'%1': %2"))
TOLVANE_MESSAGE(ListOfTwo, QT_TRANSLATE_NOOP("Messages", "%1, %2"))
TOLVANE_MESSAGE(WhatAndWhy, QT_TRANSLATE_NOOP("Messages", "%1: %2"))

// What a file is, where it is not what the run takes.
TOLVANE_MESSAGE(AGif, QT_TRANSLATE_NOOP("Messages", "a GIF"))
TOLVANE_MESSAGE(ABmp, QT_TRANSLATE_NOOP("Messages", "a BMP"))
TOLVANE_MESSAGE(APdf, QT_TRANSLATE_NOOP("Messages", "a PDF"))
TOLVANE_MESSAGE(ATextFile, QT_TRANSLATE_NOOP("Messages", "a text file"))
TOLVANE_MESSAGE(AJpeg, QT_TRANSLATE_NOOP("Messages", "a JPEG"))
TOLVANE_MESSAGE(APng, QT_TRANSLATE_NOOP("Messages", "a PNG"))
TOLVANE_MESSAGE(AWebp, QT_TRANSLATE_NOOP("Messages", "a WebP picture"))
TOLVANE_MESSAGE(AHeif, QT_TRANSLATE_NOOP("Messages", "a HEIF/HEIC picture"))
TOLVANE_MESSAGE(AnAvif, QT_TRANSLATE_NOOP("Messages", "an AVIF picture"))
TOLVANE_MESSAGE(ATiff, QT_TRANSLATE_NOOP("Messages", "a TIFF"))

// Why a file is refused or left out.
TOLVANE_MESSAGE(EmptyFile, QT_TRANSLATE_NOOP("Messages", "an empty file"))
TOLVANE_MESSAGE(EmptyFileName, QT_TRANSLATE_NOOP("Messages", "an empty file name"))
TOLVANE_MESSAGE(NoSuchFile, QT_TRANSLATE_NOOP("Messages", "no such file"))
TOLVANE_MESSAGE(PermissionDenied, QT_TRANSLATE_NOOP("Messages", "permission denied"))
TOLVANE_MESSAGE(NotARegularFile, QT_TRANSLATE_NOOP("Messages", "not a regular file"))
TOLVANE_MESSAGE(LockedByAnotherProgram, QT_TRANSLATE_NOOP("Messages", "locked by another program"))
TOLVANE_MESSAGE(NotASupportedJpeg,
                QT_TRANSLATE_NOOP("Messages",
                                  "not a supported JPEG (baseline or progressive, with 3 or 4 "
                                  "colour components)"))
TOLVANE_MESSAGE(NotASupportedJpegOrGray,
                QT_TRANSLATE_NOOP("Messages",
                                  "not a supported JPEG (baseline or progressive, with 1, 3 or 4 "
                                  "colour components)"))
TOLVANE_MESSAGE(NotAPictureTakenItIs,
                QT_TRANSLATE_NOOP("Messages", "not a picture this program takes (it is %1)"))
TOLVANE_MESSAGE(NotAPictureTaken, QT_TRANSLATE_NOOP("Messages", "not a picture this program takes"))
TOLVANE_MESSAGE(NotAJpegFileItIs, QT_TRANSLATE_NOOP("Messages", "not a JPEG file (it is %1)"))
TOLVANE_MESSAGE(NotAJpegFile, QT_TRANSLATE_NOOP("Messages", "not a JPEG file"))
TOLVANE_MESSAGE(ItHasNoPages, QT_TRANSLATE_NOOP("Messages", "it has no pages"))
TOLVANE_MESSAGE(ItHasNoPixels, QT_TRANSLATE_NOOP("Messages", "it has no pixels"))
TOLVANE_MESSAGE(CannotBeOpenedBecause, QT_TRANSLATE_NOOP("Messages", "cannot be opened: %1"))
TOLVANE_MESSAGE(CannotBeOpened, QT_TRANSLATE_NOOP("Messages", "cannot be opened"))
TOLVANE_MESSAGE(CannotBeRead, QT_TRANSLATE_NOOP("Messages", "cannot be read"))
TOLVANE_MESSAGE(Stopped, QT_TRANSLATE_NOOP("Messages", "stopped"))
TOLVANE_MESSAGE(CmykAnd, QT_TRANSLATE_NOOP("Messages", "a CMYK picture, and %1"))
TOLVANE_MESSAGE(CannotTurnPages, QT_TRANSLATE_NOOP("Messages", "cannot turn the pages: %1"))
TOLVANE_MESSAGE(PageOutsideAtDpiOwn,
                QT_TRANSLATE_NOOP("Messages",
                                  "at %1 dpi (its own) its page would be %2 x %3 pt, outside 1 pt "
                                  "to 200 in a side"))
TOLVANE_MESSAGE(PageOutsideAtDpi,
                QT_TRANSLATE_NOOP("Messages",
                                  "at %1 dpi its page would be %2 x %3 pt, outside 1 pt to 200 in "
                                  "a side"))
TOLVANE_MESSAGE(PageOutsideAtDpisOwn,
                QT_TRANSLATE_NOOP("Messages",
                                  "at %1 x %2 dpi (its own) its page would be %3 x %4 pt, outside "
                                  "1 pt to 200 in a side"))
TOLVANE_MESSAGE(PageOutsideAtDpis,
                QT_TRANSLATE_NOOP("Messages",
                                  "at %1 x %2 dpi its page would be %3 x %4 pt, outside 1 pt to "
                                  "200 in a side"))

// Damaged or unreadable pictures.
TOLVANE_MESSAGE(ItEndsEarly, QT_TRANSLATE_NOOP("Messages", "it ends early"))
TOLVANE_MESSAGE(ItIsDamaged, QT_TRANSLATE_NOOP("Messages", "it is damaged (%1)"))
TOLVANE_MESSAGE(DamagedBare, QT_TRANSLATE_NOOP("Messages", "damaged"))
TOLVANE_MESSAGE(FileEndsEarly, QT_TRANSLATE_NOOP("Messages", "the file ends early"))
TOLVANE_MESSAGE(FileCannotBeRead, QT_TRANSLATE_NOOP("Messages", "the file cannot be read"))
TOLVANE_MESSAGE(PictureHasNoPixels, QT_TRANSLATE_NOOP("Messages", "the picture has no pixels"))
TOLVANE_MESSAGE(NotEnoughMemory, QT_TRANSLATE_NOOP("Messages", "not enough memory"))
TOLVANE_MESSAGE(NotEnoughMemoryToDecode,
                QT_TRANSLATE_NOOP("Messages", "not enough memory to decode the picture"))
TOLVANE_MESSAGE(NotEnoughMemoryToReadFile,
                QT_TRANSLATE_NOOP("Messages", "not enough memory to read a file of %1 MB whole"))
TOLVANE_MESSAGE(NotEnoughMemoryToDecodeSize,
                QT_TRANSLATE_NOOP("Messages",
                                  "not enough memory to decode a picture of %1 x %2 pixels"))
TOLVANE_MESSAGE(NotEnoughMemoryToResize,
                QT_TRANSLATE_NOOP("Messages",
                                  "not enough memory to resize a picture of %1 x %2 pixels"))
TOLVANE_MESSAGE(PictureTooLarge,
                QT_TRANSLATE_NOOP("Messages",
                                  "a picture of %1 x %2 pixels is larger than the %3 megapixels a "
                                  "picture may have"))
TOLVANE_MESSAGE(TooManyToResample,
                QT_TRANSLATE_NOOP("Messages",
                                  "its %1 x %2 pixels are too many to resample (the limit is 1 to "
                                  "%3)"))
TOLVANE_MESSAGE(ResizedSizeOutside,
                QT_TRANSLATE_NOOP("Messages",
                                  "its resized size would be %1 x %2 (the limit is 1 to %3)"))
TOLVANE_MESSAGE(CopyLargerThanJpeg,
                QT_TRANSLATE_NOOP("Messages",
                                  "its copy would be %1 x %2 pixels, more than a JPEG holds (%3 a "
                                  "side)"))
TOLVANE_MESSAGE(PngUnreadable, QT_TRANSLATE_NOOP("Messages", "not a PNG that can be read: %1"))
TOLVANE_MESSAGE(PngChunkTooLarge,
                QT_TRANSLATE_NOOP("Messages",
                                  "its %1 chunk claims %2 bytes, more than a chunk besides the "
                                  "picture's rows may have"))
TOLVANE_MESSAGE(HeifUnreadable,
                QT_TRANSLATE_NOOP("Messages", "not a HEIF picture that can be read: %1"))
TOLVANE_MESSAGE(HeifDamaged, QT_TRANSLATE_NOOP("Messages", "a damaged HEIF picture"))
TOLVANE_MESSAGE(WebpUnreadable,
                QT_TRANSLATE_NOOP("Messages", "not a WebP picture that can be read"))
TOLVANE_MESSAGE(WebpAnimated,
                QT_TRANSLATE_NOOP("Messages", "an animated WebP, which has no one picture to take"))
TOLVANE_MESSAGE(WebpDamaged, QT_TRANSLATE_NOOP("Messages", "a damaged WebP picture"))
TOLVANE_MESSAGE(TiffUnreadable, QT_TRANSLATE_NOOP("Messages", "not a TIFF that can be read"))
TOLVANE_MESSAGE(TiffPageEndsEarly,
                QT_TRANSLATE_NOOP("Messages", "page %1 is damaged: the file ends early"))
TOLVANE_MESSAGE(TiffPageDamaged, QT_TRANSLATE_NOOP("Messages", "page %1 is damaged"))
TOLVANE_MESSAGE(TiffPageNoData, QT_TRANSLATE_NOOP("Messages", "page %1 has no picture data"))
TOLVANE_MESSAGE(TiffPageNoColourMap, QT_TRANSLATE_NOOP("Messages", "page %1 has no colour map"))
TOLVANE_MESSAGE(TiffPageUnsupported,
                QT_TRANSLATE_NOOP("Messages",
                                  "page %1 is a TIFF page this program cannot read (%2)"))
TOLVANE_MESSAGE(DamagedAfterPage, QT_TRANSLATE_NOOP("Messages", "damaged after page %1"))
TOLVANE_MESSAGE(JpegMoreScans, QT_TRANSLATE_NOOP("Messages", "more than %1 scans"))

// Libraries and packages.
TOLVANE_MESSAGE(PicturesNeedLibrary,
                QT_TRANSLATE_NOOP("Messages", "%1 pictures need %2: install the package %3"))
TOLVANE_MESSAGE(OcrNotInstalled,
                QT_TRANSLATE_NOOP("Messages",
                                  "text recognition is not installed: install the package %1"))
TOLVANE_MESSAGE(OcrCannotLoad,
                QT_TRANSLATE_NOOP("Messages",
                                  "text recognition cannot be loaded (%1): install the package %2 "
                                  "again"))
TOLVANE_MESSAGE(NotOurOcrModule,
                QT_TRANSLATE_NOOP("Messages", "'%1' is not Tolvane's text recognition module"))
TOLVANE_MESSAGE(InstallThePackage, QT_TRANSLATE_NOOP("Messages", "install the package %1"))
TOLVANE_MESSAGE(PackagesMissing,
                QT_TRANSLATE_NOOP("Messages",
                                  "this needs the packages %1, which are not installed: install "
                                  "them (apt install %2)"))
TOLVANE_MESSAGE(NoOcrData, QT_TRANSLATE_NOOP("Messages", "no text recognition data for '%1': %2"))
TOLVANE_MESSAGE(
    NotInTessdataPrefix,
    QT_TRANSLATE_NOOP("Messages",
                      "'%1' is not in '%2', where TESSDATA_PREFIX points: put it there, "
                      "or unset TESSDATA_PREFIX"))
TOLVANE_MESSAGE(TessdataUnreadableBecause,
                QT_TRANSLATE_NOOP("Messages",
                                  "cannot read Tesseract's data %1 in '%2': damaged, or not made "
                                  "for this Tesseract (%3); install its package again, or put a "
                                  "good copy there"))
TOLVANE_MESSAGE(TessdataUnreadable,
                QT_TRANSLATE_NOOP("Messages",
                                  "cannot read Tesseract's data %1 in '%2': damaged, or not made "
                                  "for this Tesseract; install its package again, or put a good "
                                  "copy there"))
TOLVANE_MESSAGE(ArchivalProfileUnreadable,
                QT_TRANSLATE_NOOP("Messages",
                                  "an archival PDF needs the colour profile '%1', which cannot be "
                                  "read: install the package %2"))
TOLVANE_MESSAGE(
    ArchivalProfileNotOne,
    QT_TRANSLATE_NOOP("Messages",
                      "an archival PDF needs the colour profile '%1', which is not one: "
                      "install the package %2"))
TOLVANE_MESSAGE(NoLanguageGiven,
                QT_TRANSLATE_NOOP("Messages", "no language given (such as eng, or eng+deu)"))
TOLVANE_MESSAGE(NotALanguageName,
                QT_TRANSLATE_NOOP("Messages",
                                  "'%1' is not a language name (such as eng, or eng+deu)"))
TOLVANE_MESSAGE(OsdIsNoLanguage,
                QT_TRANSLATE_NOOP("Messages",
                                  "'osd' finds a page's orientation and script, it reads no text; "
                                  "name a language (such as eng, or eng+deu)"))
TOLVANE_MESSAGE(OrientationDataMissing,
                QT_TRANSLATE_NOOP("Messages",
                                  "turning pages upright by their text needs Tesseract's "
                                  "orientation data: %1"))
TOLVANE_MESSAGE(TooLargeToReadText,
                QT_TRANSLATE_NOOP("Messages",
                                  "a picture of %1 x %2 pixels is too large to read text in"))
TOLVANE_MESSAGE(RecogniserGaveUp, QT_TRANSLATE_NOOP("Messages", "the recogniser gave up"))
TOLVANE_MESSAGE(SourceDateEpochInvalid,
                QT_TRANSLATE_NOOP("Messages",
                                  "SOURCE_DATE_EPOCH is '%1', not a whole number of seconds since "
                                  "1970 (0 to %2)"))

// What the check of a new PDF found.
TOLVANE_MESSAGE(Verified, QT_TRANSLATE_NOOP("Messages",
                                            "verified '%1': %2 images (%3 MB) byte for byte, %4 "
                                            "cross-reference entries"))
TOLVANE_MESSAGE(VerifiedAlso,
                QT_TRANSLATE_NOOP("Messages",
                                  "verified '%1': %2 images (%3 MB) byte for byte, %4 "
                                  "cross-reference entries, %5"))
TOLVANE_MESSAGE(Metadata, QT_TRANSLATE_NOOP("Messages", "metadata"))
TOLVANE_MESSAGE(OutputIntentProfile,
                QT_TRANSLATE_NOOP("Messages", "output intent's colour profile"))
TOLVANE_MESSAGE(
    VerifyImageDiffersChanged,
    QT_TRANSLATE_NOOP("Messages",
                      "verification failed: the image of page %1 differs from '%2' (the "
                      "file changed during the run)"))
TOLVANE_MESSAGE(VerifyImageDiffers,
                QT_TRANSLATE_NOOP("Messages",
                                  "verification failed: the image of page %1 differs from '%2'"))
TOLVANE_MESSAGE(VerifyPartDiffers,
                QT_TRANSLATE_NOOP("Messages",
                                  "verification failed: the %1 differs from what was written"))
TOLVANE_MESSAGE(VerifyFailed, QT_TRANSLATE_NOOP("Messages", "verification failed: '%1': %2"))
TOLVANE_MESSAGE(CannotReadItBack, QT_TRANSLATE_NOOP("Messages", "cannot read it back"))
TOLVANE_MESSAGE(NoStartxref, QT_TRANSLATE_NOOP("Messages", "no startxref"))
TOLVANE_MESSAGE(StartxrefPastEnd, QT_TRANSLATE_NOOP("Messages", "startxref points past the end"))
TOLVANE_MESSAGE(NoXrefTableAt, QT_TRANSLATE_NOOP("Messages", "no cross-reference table at %1"))
TOLVANE_MESSAGE(BrokenXrefTable, QT_TRANSLATE_NOOP("Messages", "a broken cross-reference table"))
TOLVANE_MESSAGE(XrefTableCut,
                QT_TRANSLATE_NOOP("Messages", "the cross-reference table is cut short"))
TOLVANE_MESSAGE(XrefEntryWrong,
                QT_TRANSLATE_NOOP("Messages",
                                  "cross-reference entry %1 does not point at its object"))

// A run that failed.
TOLVANE_MESSAGE(ChangedDuringRun,
                QT_TRANSLATE_NOOP("Messages",
                                  "'%1' was changed by another program during the run; convert "
                                  "again"))
TOLVANE_MESSAGE(BecameShorter,
                QT_TRANSLATE_NOOP("Messages", "'%1' became shorter while it was being copied"))
TOLVANE_MESSAGE(PdfTooLarge,
                QT_TRANSLATE_NOOP("Messages",
                                  "the PDF has grown past the 9,999,999,999 bytes a PDF can "
                                  "address"))
TOLVANE_MESSAGE(UnknownWriteError,
                QT_TRANSLATE_NOOP("Messages", "unknown error while writing '%1'"))
TOLVANE_MESSAGE(CannotCopyInto, QT_TRANSLATE_NOOP("Messages", "cannot copy '%1' into '%2': %3"))
TOLVANE_MESSAGE(CannotWriteInTempFolder,
                QT_TRANSLATE_NOOP("Messages", "cannot write in the temp folder '%1': %2"))
TOLVANE_MESSAGE(CannotReadBackInTempFolder,
                QT_TRANSLATE_NOOP("Messages",
                                  "cannot read back a page in the temp folder '%1': %2"))
TOLVANE_MESSAGE(CannotMakeRunFolder,
                QT_TRANSLATE_NOOP("Messages",
                                  "cannot make a folder for this run in the temp folder '%1': %2"))
TOLVANE_MESSAGE(CannotCreateTempFolder,
                QT_TRANSLATE_NOOP("Messages", "cannot create temp folder '%1': %2"))
TOLVANE_MESSAGE(LinkNotFollowed,
                QT_TRANSLATE_NOOP("Messages",
                                  "cannot create '%1': it is a link that another user made in a "
                                  "folder open to all; not followed"))
TOLVANE_MESSAGE(CannotCreate, QT_TRANSLATE_NOOP("Messages", "cannot create '%1': %2"))
TOLVANE_MESSAGE(CannotReplace, QT_TRANSLATE_NOOP("Messages", "cannot replace '%1': %2"))
TOLVANE_MESSAGE(CannotReadMask, QT_TRANSLATE_NOOP("Messages", "cannot read the mask of '%1'"))
TOLVANE_MESSAGE(CannotWriteBecause, QT_TRANSLATE_NOOP("Messages", "cannot write '%1': %2"))
TOLVANE_MESSAGE(CannotOpenBecause, QT_TRANSLATE_NOOP("Messages", "cannot open '%1': %2"))
TOLVANE_MESSAGE(CannotReadBecause, QT_TRANSLATE_NOOP("Messages", "cannot read '%1': %2"))
TOLVANE_MESSAGE(CannotOpen, QT_TRANSLATE_NOOP("Messages", "cannot open '%1'"))
TOLVANE_MESSAGE(CannotRead, QT_TRANSLATE_NOOP("Messages", "cannot read '%1'"))
