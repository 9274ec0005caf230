<?xml version='1.0' encoding='utf-8'?>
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
        <source>("%1" in the page settings takes it)</source>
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
        <source>Stop converting</source>
        <translation>Umwandlung angehalten</translation>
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
        <source>(a grayscale picture: "Accept grayscale JPEGs" in the page settings takes it)</source>
        <translation>(ein Graustufenbild: „Graustufen-JPEGs annehmen“ in den Seiteneinstellungen nimmt es an)</translation>
    </message>
    <message>
        <source>("Accept grayscale JPEGs" takes it)</source>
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
        <translation>Ordner wählen, dann seine Bilder unten hinzufügen</translation>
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
        <translation>Umwandeln</translation>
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
        <translation>Große Symbole</translation>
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
        <translation>Ansicht mit großen Symbolen</translation>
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
        <translation>Umwandeln</translation>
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
        <source>Reads the camera's orientation; in Original size the page turns, the picture's bytes stay unchanged</source>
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
        <source>Page size: the picture's own size, or a paper size the picture is fitted to</source>
        <translation>Seitengröße: die Größe des Bildes oder ein Papierformat, in das das Bild eingepasst wird</translation>
    </message>
    <message>
        <source>The picture's size</source>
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
        <source>Keep each picture's proportions</source>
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
        <source>Remember the window's settings</source>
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
        <source>Text</source>
        <translation>Text</translation>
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