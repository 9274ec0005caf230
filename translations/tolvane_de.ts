<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tolvane help</source>
        <translation>Tolvane-Hilfe</translation>
    </message>
    <message>
        <source>Nothing on this system opens %1. Open it by hand:
%2</source>
        <translation>Auf diesem System öffnet kein Programm %1. Öffnen Sie die Datei von Hand:
%2</translation>
    </message>
    <message>
        <source>Nothing on this system opens web pages. The address is:
%1</source>
        <translation>Auf diesem System öffnet kein Programm Webseiten. Die Adresse lautet:
%1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&apos;%1&apos; ends early: part of its page will be grey</source>
        <translation>„%1“ endet vorzeitig: ein Teil der Seite bleibt grau</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged (%2): part of its page may look wrong</source>
        <translation>„%1“ ist beschädigt (%2): ein Teil der Seite kann falsch aussehen</translation>
    </message>
    <message>
        <source>ends early: part of its page will be grey</source>
        <translation>endet vorzeitig: ein Teil der Seite bleibt grau</translation>
    </message>
    <message>
        <source>is damaged (%1): part of its page may look wrong</source>
        <translation>ist beschädigt (%1): ein Teil der Seite kann falsch aussehen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was coded again as JPEG at quality %2</source>
        <translation>„%1“ wurde als JPEG mit Qualität %2 neu kodiert</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its chain of pages leads back to a page already read after page %2; its pages end there</source>
        <translation>„%1“: die Kette ihrer Seiten führt nach Seite %2 auf eine schon gelesene Seite zurück; ihre Seiten enden dort</translation>
    </message>
    <message>
        <source>no text layer for &apos;%1&apos;: %2</source>
        <translation>keine Textebene für „%1“: %2</translation>
    </message>
    <message>
        <source>the colour profile of &apos;%1&apos; is of ICC version %2, which PDF/A-1b cannot hold; left out (PDF/A-2b keeps it)</source>
        <translation>das Farbprofil von „%1“ hat ICC-Version %2, die PDF/A-1b nicht aufnehmen kann; weggelassen (PDF/A-2b behält es)</translation>
    </message>
    <message>
        <source>cannot tell which way &apos;%1&apos; stands: %2</source>
        <translation>es lässt sich nicht erkennen, wie „%1“ steht: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file that can be read back; not verified</source>
        <translation>„%1“ ist keine Datei, die sich zurücklesen lässt; nicht geprüft</translation>
    </message>
    <message>
        <source>the document&apos;s %1: more than the 65,535 bytes a text of an archival PDF may hold; cut to its first %2 characters</source>
        <translation>%1 des Dokuments: mehr als die 65.535 Bytes, die ein Text eines Archiv-PDFs fassen darf; auf die ersten %2 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a GIF</source>
        <translation>ein GIF</translation>
    </message>
    <message>
        <source>a BMP</source>
        <translation>ein BMP</translation>
    </message>
    <message>
        <source>a PDF</source>
        <translation>ein PDF</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>eine Textdatei</translation>
    </message>
    <message>
        <source>a JPEG</source>
        <translation>ein JPEG</translation>
    </message>
    <message>
        <source>a PNG</source>
        <translation>ein PNG</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>ein WebP-Bild</translation>
    </message>
    <message>
        <source>a HEIF/HEIC picture</source>
        <translation>ein HEIF/HEIC-Bild</translation>
    </message>
    <message>
        <source>an AVIF picture</source>
        <translation>ein AVIF-Bild</translation>
    </message>
    <message>
        <source>a TIFF</source>
        <translation>ein TIFF</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>eine leere Datei</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>ein leerer Dateiname</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>not a supported JPEG (baseline or progressive, with 3 or 4 colour components)</source>
        <translation>kein unterstütztes JPEG (Baseline oder progressiv, mit 3 oder 4 Farbkomponenten)</translation>
    </message>
    <message>
        <source>not a supported JPEG (baseline or progressive, with 1, 3 or 4 colour components)</source>
        <translation>kein unterstütztes JPEG (Baseline oder progressiv, mit 1, 3 oder 4 Farbkomponenten)</translation>
    </message>
    <message>
        <source>not a picture this program takes (it is %1)</source>
        <translation>kein Bild, das dieses Programm annimmt (es ist %1)</translation>
    </message>
    <message>
        <source>not a picture this program takes</source>
        <translation>kein Bild, das dieses Programm annimmt</translation>
    </message>
    <message>
        <source>not a JPEG file (it is %1)</source>
        <translation>keine JPEG-Datei (es ist %1)</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>keine JPEG-Datei</translation>
    </message>
    <message>
        <source>it has no pages</source>
        <translation>sie hat keine Seiten</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>es hat keine Pixel</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>a CMYK picture, and %1</source>
        <translation>ein CMYK-Bild, und %1</translation>
    </message>
    <message>
        <source>cannot turn the pages: %1</source>
        <translation>die Seiten lassen sich nicht drehen: %1</translation>
    </message>
    <message>
        <source>at %1 dpi (its own) its page would be %2 x %3 pt, outside 1 pt to 200 in a side</source>
        <translation>bei %1 dpi (seiner eigenen Auflösung) wäre die Seite %2 × %3 pt groß, außerhalb von 1 pt bis 200 in je Seite</translation>
    </message>
    <message>
        <source>at %1 dpi its page would be %2 x %3 pt, outside 1 pt to 200 in a side</source>
        <translation>bei %1 dpi wäre die Seite %2 × %3 pt groß, außerhalb von 1 pt bis 200 in je Seite</translation>
    </message>
    <message>
        <source>at %1 x %2 dpi (its own) its page would be %3 x %4 pt, outside 1 pt to 200 in a side</source>
        <translation>bei %1 × %2 dpi (seiner eigenen Auflösung) wäre die Seite %3 × %4 pt groß, außerhalb von 1 pt bis 200 in je Seite</translation>
    </message>
    <message>
        <source>at %1 x %2 dpi its page would be %3 x %4 pt, outside 1 pt to 200 in a side</source>
        <translation>bei %1 × %2 dpi wäre die Seite %3 × %4 pt groß, außerhalb von 1 pt bis 200 in je Seite</translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation>sie endet vorzeitig</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>not enough memory to decode the picture</source>
        <translation>nicht genug Arbeitsspeicher, um das Bild zu dekodieren</translation>
    </message>
    <message>
        <source>not enough memory to decode a picture of %1 x %2 pixels</source>
        <translation>nicht genug Arbeitsspeicher, um ein Bild mit %1 × %2 Pixeln zu dekodieren</translation>
    </message>
    <message>
        <source>not enough memory to resize a picture of %1 x %2 pixels</source>
        <translation>nicht genug Arbeitsspeicher, um ein Bild mit %1 × %2 Pixeln umzurechnen</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is larger than the %3 megapixels a picture may have</source>
        <translation>ein Bild mit %1 × %2 Pixeln ist größer als die %3 Megapixel, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels are too many to resample (the limit is 1 to %3)</source>
        <translation>seine %1 × %2 Pixel sind zu viele zum Umrechnen (erlaubt sind 1 bis %3)</translation>
    </message>
    <message>
        <source>its resized size would be %1 x %2 (the limit is 1 to %3)</source>
        <translation>umgerechnet wäre es %1 × %2 groß (erlaubt sind 1 bis %3)</translation>
    </message>
    <message>
        <source>its copy would be %1 x %2 pixels, more than a JPEG holds (%3 a side)</source>
        <translation>seine Kopie hätte %1 × %2 Pixel, mehr als ein JPEG fasst (%3 je Seite)</translation>
    </message>
    <message>
        <source>not a PNG that can be read: %1</source>
        <translation>kein lesbares PNG: %1</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, more than a chunk besides the picture&apos;s rows may have</source>
        <translation>sein %1-Block gibt %2 Bytes an, mehr als ein Block neben den Bildzeilen haben darf</translation>
    </message>
    <message>
        <source>not a HEIF picture that can be read: %1</source>
        <translation>kein lesbares HEIF-Bild: %1</translation>
    </message>
    <message>
        <source>a damaged HEIF picture</source>
        <translation>ein beschädigtes HEIF-Bild</translation>
    </message>
    <message>
        <source>not a WebP picture that can be read</source>
        <translation>kein lesbares WebP-Bild</translation>
    </message>
    <message>
        <source>an animated WebP, which has no one picture to take</source>
        <translation>ein animiertes WebP, das kein einzelnes Bild hat</translation>
    </message>
    <message>
        <source>a damaged WebP picture</source>
        <translation>ein beschädigtes WebP-Bild</translation>
    </message>
    <message>
        <source>not a TIFF that can be read</source>
        <translation>kein lesbares TIFF</translation>
    </message>
    <message>
        <source>page %1 is damaged: the file ends early</source>
        <translation>Seite %1 ist beschädigt: die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>page %1 is damaged</source>
        <translation>Seite %1 ist beschädigt</translation>
    </message>
    <message>
        <source>page %1 has no picture data</source>
        <translation>Seite %1 enthält keine Bilddaten</translation>
    </message>
    <message>
        <source>page %1 has no colour map</source>
        <translation>Seite %1 hat keine Farbtabelle</translation>
    </message>
    <message>
        <source>page %1 is a TIFF page this program cannot read (%2)</source>
        <translation>Seite %1 ist eine TIFF-Seite, die dieses Programm nicht lesen kann (%2)</translation>
    </message>
    <message>
        <source>damaged after page %1</source>
        <translation>nach Seite %1 beschädigt</translation>
    </message>
    <message>
        <source>more than %1 scans</source>
        <translation>mehr als %1 Durchgänge</translation>
    </message>
    <message>
        <source>%1 pictures need %2: install the package %3</source>
        <translation>%1-Bilder brauchen %2: Installieren Sie das Paket %3</translation>
    </message>
    <message>
        <source>text recognition is not installed: install the package %1</source>
        <translation>Die Texterkennung ist nicht installiert: Installieren Sie das Paket %1</translation>
    </message>
    <message>
        <source>text recognition cannot be loaded (%1): install the package %2 again</source>
        <translation>Die Texterkennung lässt sich nicht laden (%1): Installieren Sie das Paket %2 erneut</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not Tolvane&apos;s text recognition module</source>
        <translation>„%1“ ist nicht das Texterkennungsmodul von Tolvane</translation>
    </message>
    <message>
        <source>install the package %1</source>
        <translation>Installieren Sie das Paket %1</translation>
    </message>
    <message>
        <source>no text recognition data for &apos;%1&apos;: %2</source>
        <translation>keine Texterkennungsdaten für „%1“: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in &apos;%2&apos;, where TESSDATA_PREFIX points: put it there, or unset TESSDATA_PREFIX</source>
        <translation>„%1“ fehlt in „%2“, wohin TESSDATA_PREFIX zeigt: Legen Sie die Datei dort ab oder entfernen Sie TESSDATA_PREFIX</translation>
    </message>
    <message>
        <source>cannot read Tesseract&apos;s data %1 in &apos;%2&apos;: damaged, or not made for this Tesseract (%3); install its package again, or put a good copy there</source>
        <translation>die Tesseract-Daten %1 in „%2“ lassen sich nicht lesen: beschädigt oder nicht für diese Tesseract-Version (%3); installieren Sie ihr Paket erneut oder legen Sie dort eine gute Kopie ab</translation>
    </message>
    <message>
        <source>cannot read Tesseract&apos;s data %1 in &apos;%2&apos;: damaged, or not made for this Tesseract; install its package again, or put a good copy there</source>
        <translation>die Tesseract-Daten %1 in „%2“ lassen sich nicht lesen: beschädigt oder nicht für diese Tesseract-Version; installieren Sie ihr Paket erneut oder legen Sie dort eine gute Kopie ab</translation>
    </message>
    <message>
        <source>an archival PDF needs the colour profile &apos;%1&apos;, which cannot be read: install the package %2</source>
        <translation>ein Archiv-PDF braucht das Farbprofil „%1“, das sich nicht lesen lässt: Installieren Sie das Paket %2</translation>
    </message>
    <message>
        <source>an archival PDF needs the colour profile &apos;%1&apos;, which is not one: install the package %2</source>
        <translation>ein Archiv-PDF braucht das Farbprofil „%1“, doch das ist keines: Installieren Sie das Paket %2</translation>
    </message>
    <message>
        <source>no language given (such as eng, or eng+deu)</source>
        <translation>keine Sprache angegeben (etwa eng oder eng+deu)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a language name (such as eng, or eng+deu)</source>
        <translation>„%1“ ist kein Sprachname (etwa eng oder eng+deu)</translation>
    </message>
    <message>
        <source>&apos;osd&apos; finds a page&apos;s orientation and script, it reads no text; name a language (such as eng, or eng+deu)</source>
        <translation>„osd“ erkennt Ausrichtung und Schrift einer Seite, liest aber keinen Text; geben Sie eine Sprache an (etwa eng oder eng+deu)</translation>
    </message>
    <message>
        <source>turning pages upright by their text needs Tesseract&apos;s orientation data: %1</source>
        <translation>Seiten nach ihrem Text aufzurichten braucht die Ausrichtungsdaten von Tesseract: %1</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large to read text in</source>
        <translation>ein Bild mit %1 × %2 Pixeln ist zu groß, um darin Text zu erkennen</translation>
    </message>
    <message>
        <source>the recogniser gave up</source>
        <translation>die Texterkennung hat aufgegeben</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &apos;%1&apos;, not a whole number of seconds since 1970 (0 to %2)</source>
        <translation>SOURCE_DATE_EPOCH ist „%1“, keine ganze Zahl von Sekunden seit 1970 (0 bis %2)</translation>
    </message>
    <message>
        <source>verified &apos;%1&apos;: %2 images (%3 MB) byte for byte, %4 cross-reference entries</source>
        <translation>„%1“ geprüft: %2 Bilder (%3 MB) Byte für Byte, %4 Querverweiseinträge</translation>
    </message>
    <message>
        <source>verified &apos;%1&apos;: %2 images (%3 MB) byte for byte, %4 cross-reference entries, %5</source>
        <translation>„%1“ geprüft: %2 Bilder (%3 MB) Byte für Byte, %4 Querverweiseinträge, %5</translation>
    </message>
    <message>
        <source>metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>output intent&apos;s colour profile</source>
        <translation>Farbprofil der Ausgabebedingung</translation>
    </message>
    <message>
        <source>verification failed: the image of page %1 differs from &apos;%2&apos; (the file changed during the run)</source>
        <translation>Prüfung fehlgeschlagen: das Bild auf Seite %1 weicht von „%2“ ab (die Datei wurde während des Laufs geändert)</translation>
    </message>
    <message>
        <source>verification failed: the image of page %1 differs from &apos;%2&apos;</source>
        <translation>Prüfung fehlgeschlagen: das Bild auf Seite %1 weicht von „%2“ ab</translation>
    </message>
    <message>
        <source>verification failed: the %1 differs from what was written</source>
        <translation>Prüfung fehlgeschlagen: %1 – anders als geschrieben</translation>
    </message>
    <message>
        <source>verification failed: &apos;%1&apos;: %2</source>
        <translation>Prüfung fehlgeschlagen: „%1“: %2</translation>
    </message>
    <message>
        <source>cannot read it back</source>
        <translation>lässt sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>no startxref</source>
        <translation>kein startxref</translation>
    </message>
    <message>
        <source>startxref points past the end</source>
        <translation>startxref zeigt hinter das Dateiende</translation>
    </message>
    <message>
        <source>no cross-reference table at %1</source>
        <translation>keine Querverweistabelle bei %1</translation>
    </message>
    <message>
        <source>a broken cross-reference table</source>
        <translation>eine beschädigte Querverweistabelle</translation>
    </message>
    <message>
        <source>the cross-reference table is cut short</source>
        <translation>die Querverweistabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>cross-reference entry %1 does not point at its object</source>
        <translation>Querverweiseintrag %1 zeigt nicht auf sein Objekt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed by another program during the run; convert again</source>
        <translation>„%1“ wurde während des Laufs von einem anderen Programm geändert; bitte das PDF erneut erstellen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; became shorter while it was being copied</source>
        <translation>„%1“ wurde beim Kopieren kürzer</translation>
    </message>
    <message>
        <source>the PDF has grown past the 9,999,999,999 bytes a PDF can address</source>
        <translation>das PDF ist über die 9.999.999.999 Bytes hinausgewachsen, die ein PDF adressieren kann</translation>
    </message>
    <message>
        <source>unknown error while writing &apos;%1&apos;</source>
        <translation>unbekannter Fehler beim Schreiben von „%1“</translation>
    </message>
    <message>
        <source>cannot copy &apos;%1&apos; into &apos;%2&apos;: %3</source>
        <translation>„%1“ lässt sich nicht in „%2“ kopieren: %3</translation>
    </message>
    <message>
        <source>cannot write in the temp folder &apos;%1&apos;: %2</source>
        <translation>im temporären Ordner „%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot read back a page in the temp folder &apos;%1&apos;: %2</source>
        <translation>eine Seite im temporären Ordner „%1“ lässt sich nicht zurücklesen: %2</translation>
    </message>
    <message>
        <source>cannot make a folder for this run in the temp folder &apos;%1&apos;: %2</source>
        <translation>im temporären Ordner „%1“ lässt sich kein Ordner für diesen Lauf anlegen: %2</translation>
    </message>
    <message>
        <source>cannot create temp folder &apos;%1&apos;: %2</source>
        <translation>der temporäre Ordner „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: it is a link that another user made in a folder open to all; not followed</source>
        <translation>„%1“ lässt sich nicht anlegen: es ist eine Verknüpfung, die ein anderer Benutzer in einem für alle offenen Ordner angelegt hat; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht ersetzen: %2</translation>
    </message>
    <message>
        <source>cannot read the mask of &apos;%1&apos;</source>
        <translation>die Maske von „%1“ lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;</source>
        <translation>„%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>„%1“ lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>this needs the packages %1, which are not installed: install them (apt install %2)</source>
        <translation>dafür fehlen die Pakete %1: Installieren Sie sie (apt install %2)</translation>
    </message>
    <message>
        <source>&quot;Same size&quot; brings %1 under 150 pixels an inch of their paper: their text may be hard to read</source>
        <translation>„Gleiche Größe“ bringt %1 unter 150 Pixel je Zoll ihres Papiers: ihr Text kann schwer lesbar werden</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>pages %1</source>
        <translation>Seiten %1</translation>
    </message>
    <message>
        <source>kept in colour: %1</source>
        <translation>farbig belassen: %1</translation>
    </message>
    <message>
        <source>scanned black and white: %1</source>
        <translation>schwarzweiß gescannt: %1</translation>
    </message>
    <message>
        <source>scanned gray: %1</source>
        <translation>in Graustufen gescannt: %1</translation>
    </message>
    <message>
        <source>kept gray, their print too faint or thin for black and white: %1</source>
        <translation>in Graustufen belassen, ihr Druck zu blass oder zu dünn für Schwarzweiß: %1</translation>
    </message>
    <message>
        <source>kept as they came, no larger than coded again: %1</source>
        <translation>so belassen, wie sie kamen, nicht größer als neu kodiert: %1</translation>
    </message>
    <message>
        <source>straightened: %1</source>
        <translation>gerade gerichtet: %1</translation>
    </message>
    <message>
        <source>turned upright by their text: %1</source>
        <translation>nach ihrem Text aufgerichtet: %1</translation>
    </message>
    <message>
        <source>left as they stand, their text gave no sure orientation: %1</source>
        <translation>belassen, wie sie stehen, ihr Text ergab keine sichere Ausrichtung: %1</translation>
    </message>
    <message>
        <source>%1: the camera recorded them turned, which turning by the text does not follow; &quot;Turn photos upright as the camera recorded&quot; (--auto-rotate) does</source>
        <translation>%1: die Kamera hat sie gedreht aufgenommen, was das Aufrichten nach dem Text nicht übernimmt; „Fotos aufrecht stellen, wie die Kamera es vermerkt hat“ (--auto-rotate) tut es</translation>
    </message>
    <message>
        <source>photos left alone by the scan setting, which is one from an earlier session (press OK in Page settings to apply it to photos too): %1</source>
        <translation>Fotos von der Scan-Einstellung ausgenommen, da sie aus einer früheren Sitzung stammt (mit OK in den Seiteneinstellungen gilt sie auch für Fotos): %1</translation>
    </message>
    <message>
        <source>brought down to %1 dpi: %2</source>
        <translation>auf %1 dpi verkleinert: %2</translation>
    </message>
    <message>
        <source>kept above %1 dpi as they came (CMYK, or pictures of other formats): %2</source>
        <translation>über %1 dpi unverändert gelassen (CMYK oder Bilder anderer Formate): %2</translation>
    </message>
    <message>
        <source>at quality %1</source>
        <translation>mit Qualität %1</translation>
    </message>
    <message>
        <source>at quality %1 to %2</source>
        <translation>mit Qualität %1 bis %2</translation>
    </message>
    <message>
        <source>the PDF cannot be brought under %1 MB: its pages and the pictures that are not JPEG take %2 MB</source>
        <translation>das PDF lässt sich nicht unter %1 MB bringen: seine Seiten und die Bilder, die kein JPEG sind, belegen %2 MB</translation>
    </message>
    <message>
        <source>the PDF takes %1 MB, more than the %2 MB asked</source>
        <translation>das PDF belegt %1 MB, mehr als die verlangten %2 MB</translation>
    </message>
    <message>
        <source>kept as they came, their pictures not decoded or coded again: %1</source>
        <translation>unverändert übernommen, da ihre Bilder nicht dekodiert oder neu kodiert werden konnten: %1</translation>
    </message>
    <message>
        <source>the PDF takes %1 MB of the %2 MB asked; pictures coded again %3: %4, %5 of them with fewer pixels; kept as they were: %6</source>
        <translation>das PDF hat %1 MB von den verlangten %2 MB; neu codierte Bilder %3: %4, davon %5 mit weniger Pixeln; unverändert übernommen: %6</translation>
    </message>
    <message>
        <source>not enough memory to read a file of %1 MB whole</source>
        <translation>nicht genug Speicher, um eine Datei von %1 MB ganz zu lesen</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>black and white</source>
        <translation>schwarzweiß</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>each page decided</source>
        <translation>je Seite entschieden</translation>
    </message>
    <message>
        <source>upright as the camera recorded</source>
        <translation>aufrecht wie von der Kamera aufgenommen</translation>
    </message>
    <message>
        <source>proportions kept</source>
        <translation>Proportionen erhalten</translation>
    </message>
    <message>
        <source>upright by their text</source>
        <translation>nach Text aufgerichtet</translation>
    </message>
    <message>
        <source>straightened</source>
        <translation>gerade gerichtet</translation>
    </message>
    <message>
        <source>text: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>every format</source>
        <translation>alle Formate</translation>
    </message>
    <message>
        <source>gray JPEGs</source>
        <translation>Graustufen-JPEGs</translation>
    </message>
    <message>
        <source>colour profiles</source>
        <translation>Farbprofile</translation>
    </message>
    <message>
        <source>bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>unusable left out</source>
        <translation>Unbrauchbares ausgelassen</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>photos left alone</source>
        <translation>Fotos unverändert</translation>
    </message>
    <message>
        <source>at most %1 dpi</source>
        <translation>höchstens %1 dpi</translation>
    </message>
    <message>
        <source>under %1 MB</source>
        <translation>unter %1 MB</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>%1 kann nicht angezeigt werden:
%2</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>(&quot;%1&quot; in the page settings takes it)</source>
        <translation>(„%1“ in den Seiteneinstellungen nimmt sie an)</translation>
    </message>
    <message>
        <source>Also take %1 pictures</source>
        <translation>Auch Bilder in %1 annehmen</translation>
    </message>
    <message>
        <source>1 picture was skipped:</source>
        <translation>1 Bild wurde ausgelassen:</translation>
    </message>
    <message>
        <source>%1 pictures were skipped:</source>
        <translation>%1 Bilder wurden ausgelassen:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Abgebrochen!</translation>
    </message>
    <message>
        <source>Congratulation! Converting Successed!</source>
        <translation>Fertig! Die PDF-Datei ist erstellt.</translation>
    </message>
    <message>
        <source>(a grayscale picture: &quot;Accept grayscale JPEGs&quot; in the page settings takes it)</source>
        <translation>(ein Graustufenbild: „Graustufen-JPEGs annehmen“ in den Seiteneinstellungen nimmt es an)</translation>
    </message>
    <message>
        <source>(&quot;Accept grayscale JPEGs&quot; takes it)</source>
        <translation>(„Graustufen-JPEGs annehmen“ nimmt es an)</translation>
    </message>
    <message>
        <source>No files existing!</source>
        <translation>Keine verwendbaren Dateien!</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>The PDF takes %1, %2% less than its pictures (%3).</source>
        <translation>Das PDF belegt %1, %2 % weniger als seine Bilder (%3).</translation>
    </message>
    <message>
        <source>Stop convertingì!</source>
        <translation>Umwandlung angehalten!</translation>
    </message>
    <message>
        <source>Choose another folder for the PDF: the next save dialog opens in your documents.</source>
        <translation>Wählen Sie einen anderen Ordner für das PDF: Der nächste Speichern-Dialog öffnet sich in Ihren Dokumenten.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Pictures to one PDF, a page each</source>
        <translation>Bilder zu einem PDF, eine Seite je Bild</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choose a folder, then add its pictures below</source>
        <translation>Ordner wählen, dann Bilder unten hinzufügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Quality(50~100)</source>
        <translation>Qualität (50–100)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Tolvane on the web:</source>
        <translation>Tolvane im Web:</translation>
    </message>
    <message>
        <source>Pages, in order</source>
        <translation>Seitenfolge</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TConversionList</name>
    <message>
        <source>turned 90° to the left</source>
        <translation>um 90° nach links gedreht</translation>
    </message>
    <message>
        <source>turned %1° to the right</source>
        <translation>um %1° nach rechts gedreht</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Large icons view</source>
        <translation>Ansicht mit Miniaturen</translation>
    </message>
    <message>
        <source>Small icons view</source>
        <translation>Ansicht mit kleinen Symbolen</translation>
    </message>
    <message>
        <source>Details view</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>JPEG files in the folder</source>
        <translation>JPEG-Dateien im Ordner</translation>
    </message>
    <message>
        <source>jpg files under the folder</source>
        <translation>JPEG-Dateien in diesem Ordner</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Umzuwandelnde Dateien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>selected jpg files to convert to pdf </source>
        <translation>Ausgewählte JPEG-Dateien, die zu einem PDF werden</translation>
    </message>
    <message>
        <source>List header</source>
        <translation>Listenkopf</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Anzahl der Seiten</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by folder</source>
        <translation>Nach Ordner sortieren</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move up selected jpg</source>
        <translation>Ausgewähltes Bild nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move down selected jpg</source>
        <translation>Ausgewähltes Bild nach unten</translation>
    </message>
    <message>
        <source>Preview frame</source>
        <translation>Vorschaurahmen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview of selected jpg</source>
        <translation>Vorschau des ausgewählten Bildes</translation>
    </message>
    <message>
        <source>Why the picture is not shown</source>
        <translation>Warum das Bild nicht angezeigt wird</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add selected jpg</source>
        <translation>Ausgewählte Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Add all jpg files</source>
        <translation>Alle Bilder des Ordners hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove selected jpg</source>
        <translation>Ausgewähltes Bild entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Remove all jpg files</source>
        <translation>Alle Bilder aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Page settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Width up</source>
        <translation>Breite erhöhen</translation>
    </message>
    <message>
        <source>Width down</source>
        <translation>Breite verringern</translation>
    </message>
    <message>
        <source>Height up</source>
        <translation>Höhe erhöhen</translation>
    </message>
    <message>
        <source>Height down</source>
        <translation>Höhe verringern</translation>
    </message>
    <message>
        <source>Quality up</source>
        <translation>Qualität erhöhen</translation>
    </message>
    <message>
        <source>Quality down</source>
        <translation>Qualität verringern</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Größenmodus</translation>
    </message>
    <message>
        <source>Size mode: Same size or Original size</source>
        <translation>Größenmodus: Gleiche Größe oder Originalgröße</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Size mode button frame</source>
        <translation>Rahmen der Größenmodus-Taste</translation>
    </message>
    <message>
        <source>Open size modes</source>
        <translation>Größenmodi öffnen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Button pictures</source>
        <translation>Tastenbilder</translation>
    </message>
    <message>
        <source>Please add jpg files to the left blank first!</source>
        <translation>Bitte fügen Sie zuerst Bilder zur Liste hinzu!</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>keine Seiten</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>1 file is not a JPEG and was left out</source>
        <translation>1 Datei ist kein JPEG und wurde ausgelassen</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs and were left out</source>
        <translation>%1 Dateien sind keine JPEGs und wurden ausgelassen</translation>
    </message>
    <message>
        <source>Up in the field</source>
        <translation>Pfeil nach oben im Feld</translation>
    </message>
    <message>
        <source>Down in the field</source>
        <translation>Pfeil nach unten im Feld</translation>
    </message>
    <message>
        <source>Enter in the file list</source>
        <translation>Eingabetaste in der Dateiliste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Strg+Pfeil nach oben</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Strg+Pfeil nach unten</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Strg+Eingabetaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The user guide was not found beside the program.</source>
        <translation>Die Anleitung wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>1 file is not a JPEG.</source>
        <translation>1 Datei ist kein JPEG.</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs.</source>
        <translation>%1 Dateien sind keine JPEGs.</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Turning pages upright %1</source>
        <translation>Seiten werden aufgerichtet %1</translation>
    </message>
    <message>
        <source>Straightening pages %1</source>
        <translation>Seiten werden gerade gerichtet %1</translation>
    </message>
    <message>
        <source>Reading text %1</source>
        <translation>Text wird gelesen %1</translation>
    </message>
    <message>
        <source>Checking the PDF</source>
        <translation>PDF wird geprüft</translation>
    </message>
    <message>
        <source>Making scans small %1</source>
        <translation>Scans werden verkleinert %1</translation>
    </message>
    <message>
        <source>Page settings that are on</source>
        <translation>Eingeschaltete Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>TSettingsDialog</name>
    <message>
        <source>Page settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Turn photos upright as the camera recorded</source>
        <translation>Fotos aufrecht stellen, wie die Kamera es vermerkt hat</translation>
    </message>
    <message>
        <source>Turn photos upright</source>
        <translation>Fotos aufrecht stellen</translation>
    </message>
    <message>
        <source>Reads the camera&apos;s orientation; in Original size the page turns, the picture&apos;s bytes stay unchanged</source>
        <translation>Liest die Ausrichtung der Kamera; bei Originalgröße dreht sich die Seite, die Bytes des Bildes bleiben unverändert</translation>
    </message>
    <message>
        <source>Accept grayscale JPEGs</source>
        <translation>Graustufen-JPEGs annehmen</translation>
    </message>
    <message>
        <source>In Original size, grayscale scans go in unchanged as gray pages</source>
        <translation>Bei Originalgröße kommen Graustufen-Scans unverändert als graue Seiten hinein</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Page size: the picture&apos;s own size, or a paper size the picture is fitted to</source>
        <translation>Seitengröße: die Größe des Bildes oder ein Papierformat, in das das Bild eingepasst wird</translation>
    </message>
    <message>
        <source>The picture&apos;s size</source>
        <translation>Größe des Bildes</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Seitenausrichtung</translation>
    </message>
    <message>
        <source>Page orientation on a paper size: as the picture is, portrait, or landscape</source>
        <translation>Seitenausrichtung auf einem Papierformat: wie das Bild, Hochformat oder Querformat</translation>
    </message>
    <message>
        <source>As the picture</source>
        <translation>Wie das Bild</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>A bookmark for every page, named after its file</source>
        <translation>Ein Lesezeichen je Seite, benannt nach ihrer Datei</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Text recognition: off, or the language whose words are laid invisibly over each page so the PDF can be searched</source>
        <translation>Texterkennung: aus, oder die Sprache, deren Wörter unsichtbar über jede Seite gelegt werden, damit das PDF durchsuchbar ist</translation>
    </message>
    <message>
        <source>What searchable text needs</source>
        <translation>Was durchsuchbarer Text braucht</translation>
    </message>
    <message>
        <source>Recognises the words on every page and lays them invisibly over the picture; more languages come with the tesseract-ocr-* packages</source>
        <translation>Erkennt die Wörter jeder Seite und legt sie unsichtbar über das Bild; weitere Sprachen bringen die Pakete tesseract-ocr-*</translation>
    </message>
    <message>
        <source>Check the new PDF before it replaces anything</source>
        <translation>Das neue PDF prüfen, bevor es etwas ersetzt</translation>
    </message>
    <message>
        <source>Check the new PDF</source>
        <translation>Neues PDF prüfen</translation>
    </message>
    <message>
        <source>Reads every picture back from the new PDF and compares it with its file</source>
        <translation>Liest jedes Bild aus dem neuen PDF zurück und vergleicht es mit seiner Datei</translation>
    </message>
    <message>
        <source>Keep each picture&apos;s proportions</source>
        <translation>Seitenverhältnis jedes Bildes beibehalten</translation>
    </message>
    <message>
        <source>In Same size, each picture is resampled to the largest size inside Width and Height that does not distort it, and centred on a page of that size with white around it</source>
        <translation>Bei gleicher Größe wird jedes Bild auf die größte Größe innerhalb von Breite und Höhe gebracht, die es nicht verzerrt, und mittig auf eine Seite dieser Größe gesetzt, mit Weiß darum</translation>
    </message>
    <message>
        <source>Sort names as a file manager does</source>
        <translation>Namen wie ein Dateimanager sortieren</translation>
    </message>
    <message>
        <source>photo2 before photo10: the file list, Add all and the Name and Path sorts count the numbers in names</source>
        <translation>foto2 vor foto10: Dateiliste, „Alle hinzufügen“ und die Sortierung nach Name und Ordner zählen die Zahlen in Namen</translation>
    </message>
    <message>
        <source>The file list shows them too; every page of a TIFF becomes a page, and lossy pictures are coded again as JPEG</source>
        <translation>Die Dateiliste zeigt sie auch; jede Seite eines TIFF wird eine Seite, verlustbehaftete Bilder werden neu als JPEG kodiert</translation>
    </message>
    <message>
        <source>Keep colour profiles</source>
        <translation>Farbprofile beibehalten</translation>
    </message>
    <message>
        <source>Pictures in Adobe RGB, Display P3 and the like keep their true colours in every viewer</source>
        <translation>Bilder in Adobe RGB, Display P3 und ähnlichen behalten in jedem Betrachter ihre echten Farben</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used, and list them</source>
        <translation>Unbrauchbare Bilder auslassen und auflisten</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used</source>
        <translation>Unbrauchbare Bilder auslassen</translation>
    </message>
    <message>
        <source>Archival PDF</source>
        <translation>Archiv-PDF</translation>
    </message>
    <message>
        <source>Archival PDF: off, PDF/A-1b, or PDF/A-2b, the kinds archives and offices accept</source>
        <translation>Archiv-PDF: aus, PDF/A-1b oder PDF/A-2b, wie Archive und Ämter sie annehmen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Adds the metadata and the colour profile archives ask for; under PDF/A-1b, pictures with transparency are laid on white and 16-bit pictures brought to 8 bits</source>
        <translation>Fügt die Metadaten und das Farbprofil hinzu, die Archive verlangen; bei PDF/A-1b werden Bilder mit Transparenz auf Weiß gelegt und 16-Bit-Bilder auf 8 Bit gebracht</translation>
    </message>
    <message>
        <source>Also remember the size mode, the fields and the folders</source>
        <translation>Auch Größenmodus, Felder und Ordner merken</translation>
    </message>
    <message>
        <source>Remember the window&apos;s settings</source>
        <translation>Einstellungen des Fensters merken</translation>
    </message>
    <message>
        <source>Groups of settings</source>
        <translation>Gruppen von Einstellungen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Searchable text:</source>
        <translation>Durchsuchbarer Text:</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Archival PDF (PDF/A-1b / PDF/A-2b):</source>
        <translation>Archiv-PDF (PDF/A-1b / PDF/A-2b):</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install one to make searchable PDFs, for English the package tesseract-ocr-eng (others are tesseract-ocr-deu, tesseract-ocr-fra, ...); this list then shows it.</source>
        <translation>Es ist keine Sprache für die Texterkennung installiert. Installieren Sie eine, um durchsuchbare PDFs zu erstellen, für Deutsch das Paket tesseract-ocr-deu (andere sind tesseract-ocr-eng, tesseract-ocr-fra, …); diese Liste zeigt sie dann.</translation>
    </message>
    <message>
        <source>Make scanned documents small</source>
        <translation>Gescannte Dokumente klein machen</translation>
    </message>
    <message>
        <source>Scanned documents: off, every page black and white, every page gray, or decided for each page</source>
        <translation>Gescannte Dokumente: aus, jede Seite schwarzweiß, jede Seite in Graustufen oder für jede Seite entschieden</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Decide for each page</source>
        <translation>Für jede Seite entscheiden</translation>
    </message>
    <message>
        <source>Black and white pages take a twentieth of a colour scan; Decide for each page keeps photos in colour and makes text on paper black and white</source>
        <translation>Schwarzweiße Seiten belegen ein Zwanzigstel eines Farbscans; „Für jede Seite entscheiden“ lässt Fotos farbig und macht Text auf Papier schwarzweiß</translation>
    </message>
    <message>
        <source>Pages keep the size the Page tab gives them; searchable text is read from the full picture.</source>
        <translation>Die Seiten behalten die Größe, die ihnen die Registerkarte „Seite“ gibt; durchsuchbarer Text wird aus dem vollständigen Bild gelesen.</translation>
    </message>
    <message>
        <source>What small scans keep</source>
        <translation>Was kleine Scans behalten</translation>
    </message>
    <message>
        <source>Paper and text</source>
        <translation>Papier und Text</translation>
    </message>
    <message>
        <source>Make scanned documents small:</source>
        <translation>Gescannte Dokumente klein machen:</translation>
    </message>
    <message>
        <source>Turn pages upright by their text</source>
        <translation>Seiten nach ihrem Text aufrichten</translation>
    </message>
    <message>
        <source>Pages scanned sideways or upside down are turned so their text stands upright; the pictures&apos; bytes stay unchanged</source>
        <translation>Seitlich oder kopfüber gescannte Seiten werden so gedreht, dass ihr Text aufrecht steht; die Bytes der Bilder bleiben unverändert</translation>
    </message>
    <message>
        <source>Straighten crooked pages</source>
        <translation>Schiefe Seiten gerade richten</translation>
    </message>
    <message>
        <source>Pages fed or photographed at a slant are drawn straight on a page of their size; the pictures&apos; bytes stay unchanged</source>
        <translation>Schräg eingezogene oder fotografierte Seiten werden gerade auf eine Seite ihrer Größe gezeichnet; die Bytes der Bilder bleiben unverändert</translation>
    </message>
    <message>
        <source>Bring pictures down to a density</source>
        <translation>Bilder auf eine Auflösung verkleinern</translation>
    </message>
    <message>
        <source>Pictures drawn at more dots an inch than this are resampled to it and coded again; off keeps every picture&apos;s pixels</source>
        <translation>Bilder mit mehr Punkten pro Zoll werden darauf verkleinert und neu kodiert; Aus lässt jedes Bild unverändert</translation>
    </message>
    <message>
        <source>150 dpi makes photos on a paper size small enough to send and sharp on screen; 300 dpi keeps them sharp in print</source>
        <translation>150 dpi macht Fotos auf einem Papierformat klein genug zum Versenden und scharf am Bildschirm; 300 dpi hält sie im Druck scharf</translation>
    </message>
    <message>
        <source>Bring pictures down to:</source>
        <translation>Bilder verkleinern auf:</translation>
    </message>
    <message>
        <source>Keep the PDF under a size</source>
        <translation>Das PDF unter einer Größe halten</translation>
    </message>
    <message>
        <source>The PDF takes at most this many megabytes: photos that take more than their share are coded again; off keeps every picture as the other settings make it</source>
        <translation>Das PDF belegt höchstens so viele Megabyte: Fotos, die mehr als ihren Anteil belegen, werden neu kodiert; Aus lässt jedes Bild, wie die anderen Einstellungen es machen</translation>
    </message>
    <message>
        <source>Mail often stops at 10 or 25 MB; photos that fit their share go in unchanged</source>
        <translation>E-Mail endet oft bei 10 oder 25 MB; Fotos, die in ihren Anteil passen, bleiben unverändert</translation>
    </message>
    <message>
        <source>Keep the PDF under:</source>
        <translation>PDF höchstens:</translation>
    </message>
</context>
<context>
    <name>TShellTreeView</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TSizeFields</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht %4.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
</context>
</TS>
