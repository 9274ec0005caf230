<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the PDF</source>
        <translation>Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tolvane help</source>
        <translation>Aide de Tolvane</translation>
    </message>
    <message>
        <source>Nothing on this system opens %1. Open it by hand:
%2</source>
        <translation>Aucun programme de ce système n’ouvre %1. Ouvrez-le vous-même&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Nothing on this system opens web pages. The address is:
%1</source>
        <translation>Aucun programme de ce système n’ouvre les pages web. L’adresse est&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&apos;%1&apos; ends early: part of its page will be grey</source>
        <translation>«&#xa0;%1&#xa0;» s’arrête trop tôt&#xa0;: une partie de sa page restera grise</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged (%2): part of its page may look wrong</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé (%2)&#xa0;: une partie de sa page peut paraître fausse</translation>
    </message>
    <message>
        <source>ends early: part of its page will be grey</source>
        <translation>s’arrête trop tôt&#xa0;: une partie de sa page restera grise</translation>
    </message>
    <message>
        <source>is damaged (%1): part of its page may look wrong</source>
        <translation>est endommagé (%1)&#xa0;: une partie de sa page peut paraître fausse</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was coded again as JPEG at quality %2</source>
        <translation>«&#xa0;%1&#xa0;» a été recodé en JPEG à la qualité %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its chain of pages leads back to a page already read after page %2; its pages end there</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: la chaîne de ses pages revient à une page déjà lue après la page %2&#xa0;; ses pages s’arrêtent là</translation>
    </message>
    <message>
        <source>no text layer for &apos;%1&apos;: %2</source>
        <translation>pas de couche de texte pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the colour profile of &apos;%1&apos; is of ICC version %2, which PDF/A-1b cannot hold; left out (PDF/A-2b keeps it)</source>
        <translation>le profil de couleur de «&#xa0;%1&#xa0;» est en version ICC %2, que PDF/A-1b ne peut pas contenir&#xa0;; omis (PDF/A-2b le conserve)</translation>
    </message>
    <message>
        <source>cannot tell which way &apos;%1&apos; stands: %2</source>
        <translation>impossible de savoir dans quel sens est «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file that can be read back; not verified</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier relisible&#xa0;; non vérifié</translation>
    </message>
    <message>
        <source>the document&apos;s %1: more than the 65,535 bytes a text of an archival PDF may hold; cut to its first %2 characters</source>
        <translation>%1 du document&#xa0;: plus que les 65 535 octets qu’un texte d’un PDF d’archivage peut contenir&#xa0;; coupé à ses %2 premiers caractères</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>author</source>
        <translation>auteur</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>sujet</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>mots-clés</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a GIF</source>
        <translation>un GIF</translation>
    </message>
    <message>
        <source>a BMP</source>
        <translation>un BMP</translation>
    </message>
    <message>
        <source>a PDF</source>
        <translation>un PDF</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un fichier texte</translation>
    </message>
    <message>
        <source>a JPEG</source>
        <translation>un JPEG</translation>
    </message>
    <message>
        <source>a PNG</source>
        <translation>un PNG</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>une image WebP</translation>
    </message>
    <message>
        <source>a HEIF/HEIC picture</source>
        <translation>une image HEIF/HEIC</translation>
    </message>
    <message>
        <source>an AVIF picture</source>
        <translation>une image AVIF</translation>
    </message>
    <message>
        <source>a TIFF</source>
        <translation>un TIFF</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>un fichier vide</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>un nom de fichier vide</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>not a supported JPEG (baseline or progressive, with 3 or 4 colour components)</source>
        <translation>pas un JPEG pris en charge (baseline ou progressif, à 3 ou 4 composantes de couleur)</translation>
    </message>
    <message>
        <source>not a supported JPEG (baseline or progressive, with 1, 3 or 4 colour components)</source>
        <translation>pas un JPEG pris en charge (baseline ou progressif, à 1, 3 ou 4 composantes de couleur)</translation>
    </message>
    <message>
        <source>not a picture this program takes (it is %1)</source>
        <translation>pas une image que ce programme accepte (c’est %1)</translation>
    </message>
    <message>
        <source>not a picture this program takes</source>
        <translation>pas une image que ce programme accepte</translation>
    </message>
    <message>
        <source>not a JPEG file (it is %1)</source>
        <translation>pas un fichier JPEG (c’est %1)</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>pas un fichier JPEG</translation>
    </message>
    <message>
        <source>it has no pages</source>
        <translation>il n’a aucune page</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>elle n’a aucun pixel</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>impossible à ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>impossible à ouvrir</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>a CMYK picture, and %1</source>
        <translation>une image CMJN, et %1</translation>
    </message>
    <message>
        <source>cannot turn the pages: %1</source>
        <translation>impossible de faire pivoter les pages&#xa0;: %1</translation>
    </message>
    <message>
        <source>at %1 dpi (its own) its page would be %2 x %3 pt, outside 1 pt to 200 in a side</source>
        <translation>à %1 dpi (sa propre résolution), sa page mesurerait %2 × %3 pt, hors de la plage de 1 pt à 200 in par côté</translation>
    </message>
    <message>
        <source>at %1 dpi its page would be %2 x %3 pt, outside 1 pt to 200 in a side</source>
        <translation>à %1 dpi, sa page mesurerait %2 × %3 pt, hors de la plage de 1 pt à 200 in par côté</translation>
    </message>
    <message>
        <source>at %1 x %2 dpi (its own) its page would be %3 x %4 pt, outside 1 pt to 200 in a side</source>
        <translation>à %1 × %2 dpi (sa propre résolution), sa page mesurerait %3 × %4 pt, hors de la plage de 1 pt à 200 in par côté</translation>
    </message>
    <message>
        <source>at %1 x %2 dpi its page would be %3 x %4 pt, outside 1 pt to 200 in a side</source>
        <translation>à %1 × %2 dpi, sa page mesurerait %3 × %4 pt, hors de la plage de 1 pt à 200 in par côté</translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation>il s’arrête trop tôt</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>il est endommagé (%1)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier s’arrête trop tôt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>l’image n’a aucun pixel</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>not enough memory to decode the picture</source>
        <translation>mémoire insuffisante pour décoder l’image</translation>
    </message>
    <message>
        <source>not enough memory to decode a picture of %1 x %2 pixels</source>
        <translation>mémoire insuffisante pour décoder une image de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>not enough memory to resize a picture of %1 x %2 pixels</source>
        <translation>mémoire insuffisante pour redimensionner une image de %1 × %2 pixels</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is larger than the %3 megapixels a picture may have</source>
        <translation>une image de %1 × %2 pixels dépasse les %3 mégapixels permis</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels are too many to resample (the limit is 1 to %3)</source>
        <translation>ses %1 × %2 pixels sont trop nombreux pour être rééchantillonnés (la limite est de 1 à %3)</translation>
    </message>
    <message>
        <source>its resized size would be %1 x %2 (the limit is 1 to %3)</source>
        <translation>redimensionnée, elle mesurerait %1 × %2 (la limite est de 1 à %3)</translation>
    </message>
    <message>
        <source>its copy would be %1 x %2 pixels, more than a JPEG holds (%3 a side)</source>
        <translation>sa copie ferait %1 × %2 pixels, plus que ce que contient un JPEG (%3 par côté)</translation>
    </message>
    <message>
        <source>not a PNG that can be read: %1</source>
        <translation>PNG illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, more than a chunk besides the picture&apos;s rows may have</source>
        <translation>son bloc %1 annonce %2 octets, plus qu’un bloc autre que les lignes de l’image ne peut en avoir</translation>
    </message>
    <message>
        <source>not a HEIF picture that can be read: %1</source>
        <translation>image HEIF illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>a damaged HEIF picture</source>
        <translation>une image HEIF endommagée</translation>
    </message>
    <message>
        <source>not a WebP picture that can be read</source>
        <translation>image WebP illisible</translation>
    </message>
    <message>
        <source>an animated WebP, which has no one picture to take</source>
        <translation>un WebP animé, qui n’a pas d’image unique à prendre</translation>
    </message>
    <message>
        <source>a damaged WebP picture</source>
        <translation>une image WebP endommagée</translation>
    </message>
    <message>
        <source>not a TIFF that can be read</source>
        <translation>TIFF illisible</translation>
    </message>
    <message>
        <source>page %1 is damaged: the file ends early</source>
        <translation>la page %1 est endommagée&#xa0;: le fichier s’arrête trop tôt</translation>
    </message>
    <message>
        <source>page %1 is damaged</source>
        <translation>la page %1 est endommagée</translation>
    </message>
    <message>
        <source>page %1 has no picture data</source>
        <translation>la page %1 ne contient pas de données d’image</translation>
    </message>
    <message>
        <source>page %1 has no colour map</source>
        <translation>la page %1 n’a pas de palette de couleurs</translation>
    </message>
    <message>
        <source>page %1 is a TIFF page this program cannot read (%2)</source>
        <translation>la page %1 est une page TIFF que ce programme ne sait pas lire (%2)</translation>
    </message>
    <message>
        <source>damaged after page %1</source>
        <translation>endommagé après la page %1</translation>
    </message>
    <message>
        <source>more than %1 scans</source>
        <translation>plus de %1 passes</translation>
    </message>
    <message>
        <source>%1 pictures need %2: install the package %3</source>
        <translation>les images %1 ont besoin de %2&#xa0;: installez le paquet %3</translation>
    </message>
    <message>
        <source>text recognition is not installed: install the package %1</source>
        <translation>La reconnaissance de texte n’est pas installée&#xa0;: installez le paquet %1</translation>
    </message>
    <message>
        <source>text recognition cannot be loaded (%1): install the package %2 again</source>
        <translation>Impossible de charger la reconnaissance de texte (%1)&#xa0;: réinstallez le paquet %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not Tolvane&apos;s text recognition module</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas le module de reconnaissance de texte de Tolvane</translation>
    </message>
    <message>
        <source>install the package %1</source>
        <translation>installez le paquet %1</translation>
    </message>
    <message>
        <source>no text recognition data for &apos;%1&apos;: %2</source>
        <translation>aucune donnée de reconnaissance de texte pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in &apos;%2&apos;, where TESSDATA_PREFIX points: put it there, or unset TESSDATA_PREFIX</source>
        <translation>«&#xa0;%1&#xa0;» manque dans «&#xa0;%2&#xa0;», où pointe TESSDATA_PREFIX&#xa0;: placez-le là, ou supprimez TESSDATA_PREFIX</translation>
    </message>
    <message>
        <source>cannot read Tesseract&apos;s data %1 in &apos;%2&apos;: damaged, or not made for this Tesseract (%3); install its package again, or put a good copy there</source>
        <translation>impossible de lire les données de Tesseract %1 dans «&#xa0;%2&#xa0;»&#xa0;: endommagées, ou pas faites pour cette version de Tesseract (%3)&#xa0;; réinstallez leur paquet, ou placez-y une bonne copie</translation>
    </message>
    <message>
        <source>cannot read Tesseract&apos;s data %1 in &apos;%2&apos;: damaged, or not made for this Tesseract; install its package again, or put a good copy there</source>
        <translation>impossible de lire les données de Tesseract %1 dans «&#xa0;%2&#xa0;»&#xa0;: endommagées, ou pas faites pour cette version de Tesseract&#xa0;; réinstallez leur paquet, ou placez-y une bonne copie</translation>
    </message>
    <message>
        <source>an archival PDF needs the colour profile &apos;%1&apos;, which cannot be read: install the package %2</source>
        <translation>un PDF d’archivage nécessite le profil de couleur «&#xa0;%1&#xa0;», qui est illisible&#xa0;: installez le paquet %2</translation>
    </message>
    <message>
        <source>an archival PDF needs the colour profile &apos;%1&apos;, which is not one: install the package %2</source>
        <translation>un PDF d’archivage nécessite le profil de couleur «&#xa0;%1&#xa0;», qui n’en est pas un&#xa0;: installez le paquet %2</translation>
    </message>
    <message>
        <source>no language given (such as eng, or eng+deu)</source>
        <translation>aucune langue indiquée (par exemple eng, ou eng+deu)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a language name (such as eng, or eng+deu)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de langue (par exemple eng, ou eng+deu)</translation>
    </message>
    <message>
        <source>&apos;osd&apos; finds a page&apos;s orientation and script, it reads no text; name a language (such as eng, or eng+deu)</source>
        <translation>«&#xa0;osd&#xa0;» détecte l’orientation et l’écriture d’une page, mais ne lit aucun texte&#xa0;; indiquez une langue (par exemple eng, ou eng+deu)</translation>
    </message>
    <message>
        <source>turning pages upright by their text needs Tesseract&apos;s orientation data: %1</source>
        <translation>redresser les pages d’après leur texte demande les données d’orientation de Tesseract&#xa0;: %1</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large to read text in</source>
        <translation>une image de %1 × %2 pixels est trop grande pour y reconnaître du texte</translation>
    </message>
    <message>
        <source>the recogniser gave up</source>
        <translation>la reconnaissance a abandonné</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &apos;%1&apos;, not a whole number of seconds since 1970 (0 to %2)</source>
        <translation>SOURCE_DATE_EPOCH vaut «&#xa0;%1&#xa0;», pas un nombre entier de secondes depuis 1970 (0 à %2)</translation>
    </message>
    <message>
        <source>verified &apos;%1&apos;: %2 images (%3 MB) byte for byte, %4 cross-reference entries</source>
        <translation>«&#xa0;%1&#xa0;» vérifié&#xa0;: %2 images (%3 Mo) octet par octet, %4 entrées de la table de références croisées</translation>
    </message>
    <message>
        <source>verified &apos;%1&apos;: %2 images (%3 MB) byte for byte, %4 cross-reference entries, %5</source>
        <translation>«&#xa0;%1&#xa0;» vérifié&#xa0;: %2 images (%3 Mo) octet par octet, %4 entrées de la table de références croisées, %5</translation>
    </message>
    <message>
        <source>metadata</source>
        <translation>métadonnées</translation>
    </message>
    <message>
        <source>output intent&apos;s colour profile</source>
        <translation>profil de couleur de l’intention de sortie</translation>
    </message>
    <message>
        <source>verification failed: the image of page %1 differs from &apos;%2&apos; (the file changed during the run)</source>
        <translation>échec de la vérification&#xa0;: l’image de la page %1 diffère de «&#xa0;%2&#xa0;» (le fichier a changé pendant l’opération)</translation>
    </message>
    <message>
        <source>verification failed: the image of page %1 differs from &apos;%2&apos;</source>
        <translation>échec de la vérification&#xa0;: l’image de la page %1 diffère de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>verification failed: the %1 differs from what was written</source>
        <translation>échec de la vérification&#xa0;: %1 différent de ce qui a été écrit</translation>
    </message>
    <message>
        <source>verification failed: &apos;%1&apos;: %2</source>
        <translation>échec de la vérification&#xa0;: «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read it back</source>
        <translation>impossible de le relire</translation>
    </message>
    <message>
        <source>no startxref</source>
        <translation>pas de startxref</translation>
    </message>
    <message>
        <source>startxref points past the end</source>
        <translation>startxref pointe au-delà de la fin</translation>
    </message>
    <message>
        <source>no cross-reference table at %1</source>
        <translation>pas de table de références croisées à %1</translation>
    </message>
    <message>
        <source>a broken cross-reference table</source>
        <translation>une table de références croisées endommagée</translation>
    </message>
    <message>
        <source>the cross-reference table is cut short</source>
        <translation>la table de références croisées est tronquée</translation>
    </message>
    <message>
        <source>cross-reference entry %1 does not point at its object</source>
        <translation>l’entrée de références croisées %1 ne pointe pas vers son objet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed by another program during the run; convert again</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme pendant l’opération&#xa0;; relancez la conversion</translation>
    </message>
    <message>
        <source>&apos;%1&apos; became shorter while it was being copied</source>
        <translation>«&#xa0;%1&#xa0;» a raccourci pendant sa copie</translation>
    </message>
    <message>
        <source>the PDF has grown past the 9,999,999,999 bytes a PDF can address</source>
        <translation>le PDF a dépassé les 9&#x202f;999&#x202f;999&#x202f;999 octets qu’un PDF peut adresser</translation>
    </message>
    <message>
        <source>unknown error while writing &apos;%1&apos;</source>
        <translation>erreur inconnue lors de l’écriture de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot copy &apos;%1&apos; into &apos;%2&apos;: %3</source>
        <translation>impossible de copier «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot write in the temp folder &apos;%1&apos;: %2</source>
        <translation>impossible d’écrire dans le dossier temporaire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read back a page in the temp folder &apos;%1&apos;: %2</source>
        <translation>impossible de relire une page dans le dossier temporaire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make a folder for this run in the temp folder &apos;%1&apos;: %2</source>
        <translation>impossible de créer un dossier pour cette conversion dans le dossier temporaire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create temp folder &apos;%1&apos;: %2</source>
        <translation>impossible de créer le dossier temporaire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: it is a link that another user made in a folder open to all; not followed</source>
        <translation>impossible de créer «&#xa0;%1&#xa0;»&#xa0;: c’est un lien qu’un autre utilisateur a créé dans un dossier ouvert à tous&#xa0;; il n’est pas suivi</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>impossible de remplacer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the mask of &apos;%1&apos;</source>
        <translation>impossible de lire le masque de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>this needs the packages %1, which are not installed: install them (apt install %2)</source>
        <translation>il faut pour cela les paquets %1, qui ne sont pas installés&#xa0;: installez-les (apt install %2)</translation>
    </message>
    <message>
        <source>&quot;Same size&quot; brings %1 under 150 pixels an inch of their paper: their text may be hard to read</source>
        <translation>«&#xa0;Même taille&#xa0;» ramène %1 sous 150 pixels par pouce de leur papier&#xa0;: leur texte peut devenir difficile à lire</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>la page %1</translation>
    </message>
    <message>
        <source>pages %1</source>
        <translation>les pages %1</translation>
    </message>
    <message>
        <source>kept in colour: %1</source>
        <translation>gardées en couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>scanned black and white: %1</source>
        <translation>numérisées en noir et blanc&#xa0;: %1</translation>
    </message>
    <message>
        <source>scanned gray: %1</source>
        <translation>numérisées en niveaux de gris&#xa0;: %1</translation>
    </message>
    <message>
        <source>kept gray, their print too faint or thin for black and white: %1</source>
        <translation>gardées en gris, leur impression trop pâle ou trop fine pour le noir et blanc&#xa0;: %1</translation>
    </message>
    <message>
        <source>kept as they came, no larger than coded again: %1</source>
        <translation>gardées telles quelles, pas plus grandes que recodées&#xa0;: %1</translation>
    </message>
    <message>
        <source>straightened: %1</source>
        <translation>redressées&#xa0;: %1</translation>
    </message>
    <message>
        <source>turned upright by their text: %1</source>
        <translation>remises à l’endroit d’après leur texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>left as they stand, their text gave no sure orientation: %1</source>
        <translation>laissées telles quelles, leur texte ne donnant pas d’orientation sûre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: the camera recorded them turned, which turning by the text does not follow; &quot;Turn photos upright as the camera recorded&quot; (--auto-rotate) does</source>
        <translation>%1&#xa0;: l’appareil les a notées tournées, ce que le redressement d’après le texte ne suit pas&#xa0;; «&#xa0;Redresser les photos comme l’appareil l’a noté&#xa0;» (--auto-rotate) le fait</translation>
    </message>
    <message>
        <source>photos left alone by the scan setting, which is one from an earlier session (press OK in Page settings to apply it to photos too): %1</source>
        <translation>photos laissées telles quelles par le réglage de numérisation, qui date d’une session précédente (validez-le par OK dans les réglages des pages pour l’appliquer aussi aux photos)&#xa0;: %1</translation>
    </message>
    <message>
        <source>brought down to %1 dpi: %2</source>
        <translation>ramenées à %1&#xa0;ppp&#xa0;: %2</translation>
    </message>
    <message>
        <source>kept above %1 dpi as they came (CMYK, or pictures of other formats): %2</source>
        <translation>laissées au-dessus de %1&#xa0;ppp telles quelles (CMJN, ou images d’autres formats)&#xa0;: %2</translation>
    </message>
    <message>
        <source>at quality %1</source>
        <translation>en qualité %1</translation>
    </message>
    <message>
        <source>at quality %1 to %2</source>
        <translation>en qualité %1 à %2</translation>
    </message>
    <message>
        <source>the PDF cannot be brought under %1 MB: its pages and the pictures that are not JPEG take %2 MB</source>
        <translation>le PDF ne peut pas descendre sous %1&#xa0;Mo&#xa0;: ses pages et les images qui ne sont pas en JPEG prennent %2&#xa0;Mo</translation>
    </message>
    <message>
        <source>the PDF takes %1 MB, more than the %2 MB asked</source>
        <translation>le PDF prend %1&#xa0;Mo, plus que les %2&#xa0;Mo demandés</translation>
    </message>
    <message>
        <source>kept as they came, their pictures not decoded or coded again: %1</source>
        <translation>gardées telles quelles, leurs images n’ayant pas pu être décodées ni recodées&#xa0;: %1</translation>
    </message>
    <message>
        <source>the PDF takes %1 MB of the %2 MB asked; pictures coded again %3: %4, %5 of them with fewer pixels; kept as they were: %6</source>
        <translation>le PDF fait %1 Mo sur les %2 Mo demandés&#xa0;; images codées de nouveau %3&#xa0;: %4, dont %5 avec moins de pixels&#xa0;; gardées telles quelles&#xa0;: %6</translation>
    </message>
    <message>
        <source>not enough memory to read a file of %1 MB whole</source>
        <translation>pas assez de mémoire pour lire en entier un fichier de %1 Mo</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>black and white</source>
        <translation>noir et blanc</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>niveaux de gris</translation>
    </message>
    <message>
        <source>each page decided</source>
        <translation>décidé pour chaque page</translation>
    </message>
    <message>
        <source>upright as the camera recorded</source>
        <translation>redressées comme la caméra l’a noté</translation>
    </message>
    <message>
        <source>proportions kept</source>
        <translation>proportions gardées</translation>
    </message>
    <message>
        <source>upright by their text</source>
        <translation>redressées d’après le texte</translation>
    </message>
    <message>
        <source>straightened</source>
        <translation>redressées</translation>
    </message>
    <message>
        <source>text: %1</source>
        <translation>texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>every format</source>
        <translation>tous les formats</translation>
    </message>
    <message>
        <source>gray JPEGs</source>
        <translation>JPEG en gris</translation>
    </message>
    <message>
        <source>colour profiles</source>
        <translation>profils de couleur</translation>
    </message>
    <message>
        <source>bookmarks</source>
        <translation>signets</translation>
    </message>
    <message>
        <source>unusable left out</source>
        <translation>inutilisables omises</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>photos left alone</source>
        <translation>photos intactes</translation>
    </message>
    <message>
        <source>at most %1 dpi</source>
        <translation>au plus %1&#xa0;ppp</translation>
    </message>
    <message>
        <source>under %1 MB</source>
        <translation>sous %1&#xa0;Mo</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>Impossible d’afficher %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>(&quot;%1&quot; in the page settings takes it)</source>
        <translation>(«&#xa0;%1&#xa0;» dans les réglages de page l’accepte)</translation>
    </message>
    <message>
        <source>Also take %1 pictures</source>
        <translation>Accepter aussi les images %1</translation>
    </message>
    <message>
        <source>1 picture was skipped:</source>
        <translation>1 image a été ignorée&#xa0;:</translation>
    </message>
    <message>
        <source>%1 pictures were skipped:</source>
        <translation>%1 images ont été ignorées&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Interrompu&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulation! Converting Successed!</source>
        <translation>Terminé&#xa0;! Le PDF a été créé.</translation>
    </message>
    <message>
        <source>(a grayscale picture: &quot;Accept grayscale JPEGs&quot; in the page settings takes it)</source>
        <translation>(une image en niveaux de gris&#xa0;: «&#xa0;Accepter les JPEG en niveaux de gris&#xa0;» dans les réglages de page l’accepte)</translation>
    </message>
    <message>
        <source>(&quot;Accept grayscale JPEGs&quot; takes it)</source>
        <translation>(«&#xa0;Accepter les JPEG en niveaux de gris&#xa0;» l’accepte)</translation>
    </message>
    <message>
        <source>No files existing!</source>
        <translation>Aucun fichier utilisable&#xa0;!</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>The PDF takes %1, %2% less than its pictures (%3).</source>
        <translation>Le PDF occupe %1, soit %2&#xa0;% de moins que ses images (%3).</translation>
    </message>
    <message>
        <source>Stop convertingì!</source>
        <translation>Conversion arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Choose another folder for the PDF: the next save dialog opens in your documents.</source>
        <translation>Choisissez un autre dossier pour le PDF&#xa0;: la prochaine fenêtre d’enregistrement s’ouvrira dans vos documents.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Pictures to one PDF, a page each</source>
        <translation>Des images en un seul PDF, une page chacune</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Choose a folder, then add its pictures below</source>
        <translation>Choisissez un dossier et ajoutez ses images</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality(50~100)</source>
        <translation>Qualité (50–100)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Tolvane on the web:</source>
        <translation>Tolvane sur le web&#xa0;:</translation>
    </message>
    <message>
        <source>Pages, in order</source>
        <translation>Pages, en ordre</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>TConversionList</name>
    <message>
        <source>turned 90° to the left</source>
        <translation>tournée de 90° à gauche</translation>
    </message>
    <message>
        <source>turned %1° to the right</source>
        <translation>tournée de %1° à droite</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Large icons view</source>
        <translation>Vue en vignettes</translation>
    </message>
    <message>
        <source>Small icons view</source>
        <translation>Vue en petites icônes</translation>
    </message>
    <message>
        <source>Details view</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>JPEG files in the folder</source>
        <translation>Fichiers JPEG du dossier</translation>
    </message>
    <message>
        <source>jpg files under the folder</source>
        <translation>Fichiers JPEG de ce dossier</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>selected jpg files to convert to pdf </source>
        <translation>Fichiers JPEG choisis, à convertir en PDF</translation>
    </message>
    <message>
        <source>List header</source>
        <translation>En-tête de la liste</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by folder</source>
        <translation>Trier par dossier</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move up selected jpg</source>
        <translation>Monter l’image choisie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move down selected jpg</source>
        <translation>Descendre l’image choisie</translation>
    </message>
    <message>
        <source>Preview frame</source>
        <translation>Cadre de l’aperçu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview of selected jpg</source>
        <translation>Aperçu de l’image choisie</translation>
    </message>
    <message>
        <source>Why the picture is not shown</source>
        <translation>Pourquoi l’image n’est pas affichée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add selected jpg</source>
        <translation>Ajouter les images choisies</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Add all jpg files</source>
        <translation>Ajouter toutes les images du dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove selected jpg</source>
        <translation>Retirer l’image choisie</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Remove all jpg files</source>
        <translation>Retirer toutes les images de la liste</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web de Tolvane</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Page settings</source>
        <translation>Réglages de page</translation>
    </message>
    <message>
        <source>Width up</source>
        <translation>Augmenter la largeur</translation>
    </message>
    <message>
        <source>Width down</source>
        <translation>Diminuer la largeur</translation>
    </message>
    <message>
        <source>Height up</source>
        <translation>Augmenter la hauteur</translation>
    </message>
    <message>
        <source>Height down</source>
        <translation>Diminuer la hauteur</translation>
    </message>
    <message>
        <source>Quality up</source>
        <translation>Augmenter la qualité</translation>
    </message>
    <message>
        <source>Quality down</source>
        <translation>Diminuer la qualité</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Mode de taille</translation>
    </message>
    <message>
        <source>Size mode: Same size or Original size</source>
        <translation>Mode de taille&#xa0;: même taille ou taille d’origine</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Même taille</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Size mode button frame</source>
        <translation>Cadre du bouton de mode</translation>
    </message>
    <message>
        <source>Open size modes</source>
        <translation>Ouvrir les modes de taille</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Button pictures</source>
        <translation>Images des boutons</translation>
    </message>
    <message>
        <source>Please add jpg files to the left blank first!</source>
        <translation>Ajoutez d’abord des images à la liste&#xa0;!</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>aucune page</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>1 file is not a JPEG and was left out</source>
        <translation>Un fichier n’est pas un JPEG et a été laissé de côté</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs and were left out</source>
        <translation>%1 fichiers ne sont pas des JPEG et ont été laissés de côté</translation>
    </message>
    <message>
        <source>Up in the field</source>
        <translation>Flèche haut dans le champ</translation>
    </message>
    <message>
        <source>Down in the field</source>
        <translation>Flèche bas dans le champ</translation>
    </message>
    <message>
        <source>Enter in the file list</source>
        <translation>Entrée dans la liste des fichiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Flèche haut</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Flèche bas</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>The user guide was not found beside the program.</source>
        <translation>Le guide d’utilisation est introuvable à côté du programme.</translation>
    </message>
    <message>
        <source>1 file is not a JPEG.</source>
        <translation>Un fichier n’est pas un JPEG.</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs.</source>
        <translation>%1 fichiers ne sont pas des JPEG.</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Turning pages upright %1</source>
        <translation>Redressement des pages %1</translation>
    </message>
    <message>
        <source>Straightening pages %1</source>
        <translation>Alignement des pages %1</translation>
    </message>
    <message>
        <source>Reading text %1</source>
        <translation>Lecture du texte %1</translation>
    </message>
    <message>
        <source>Checking the PDF</source>
        <translation>Vérification du PDF</translation>
    </message>
    <message>
        <source>Making scans small %1</source>
        <translation>Réduction des numérisations %1</translation>
    </message>
    <message>
        <source>Page settings that are on</source>
        <translation>Réglages de page activés</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>TSettingsDialog</name>
    <message>
        <source>Page settings</source>
        <translation>Réglages de page</translation>
    </message>
    <message>
        <source>Turn photos upright as the camera recorded</source>
        <translation>Redresser les photos comme l’appareil l’a noté</translation>
    </message>
    <message>
        <source>Turn photos upright</source>
        <translation>Redresser les photos</translation>
    </message>
    <message>
        <source>Reads the camera&apos;s orientation; in Original size the page turns, the picture&apos;s bytes stay unchanged</source>
        <translation>Lit l’orientation de l’appareil&#xa0;; en taille d’origine, la page tourne et les octets de l’image restent inchangés</translation>
    </message>
    <message>
        <source>Accept grayscale JPEGs</source>
        <translation>Accepter les JPEG en niveaux de gris</translation>
    </message>
    <message>
        <source>In Original size, grayscale scans go in unchanged as gray pages</source>
        <translation>En taille d’origine, les numérisations en niveaux de gris entrent telles quelles en pages grises</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Taille de page</translation>
    </message>
    <message>
        <source>Page size: the picture&apos;s own size, or a paper size the picture is fitted to</source>
        <translation>Taille de page&#xa0;: celle de l’image, ou un format de papier où l’image est ajustée</translation>
    </message>
    <message>
        <source>The picture&apos;s size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Orientation de la page</translation>
    </message>
    <message>
        <source>Page orientation on a paper size: as the picture is, portrait, or landscape</source>
        <translation>Orientation sur un format de papier&#xa0;: comme l’image, portrait ou paysage</translation>
    </message>
    <message>
        <source>As the picture</source>
        <translation>Comme l’image</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>A bookmark for every page, named after its file</source>
        <translation>Un signet par page, au nom de son fichier</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconnaissance du texte</translation>
    </message>
    <message>
        <source>Text recognition: off, or the language whose words are laid invisibly over each page so the PDF can be searched</source>
        <translation>Reconnaissance du texte&#xa0;: désactivée, ou la langue dont les mots sont posés, invisibles, sur chaque page pour qu’on puisse chercher dans le PDF</translation>
    </message>
    <message>
        <source>What searchable text needs</source>
        <translation>Ce que le texte cherchable demande</translation>
    </message>
    <message>
        <source>Recognises the words on every page and lays them invisibly over the picture; more languages come with the tesseract-ocr-* packages</source>
        <translation>Reconnaît les mots de chaque page et les pose, invisibles, sur l’image&#xa0;; d’autres langues viennent avec les paquets tesseract-ocr-*</translation>
    </message>
    <message>
        <source>Check the new PDF before it replaces anything</source>
        <translation>Vérifier le nouveau PDF avant qu’il remplace quoi que ce soit</translation>
    </message>
    <message>
        <source>Check the new PDF</source>
        <translation>Vérifier le nouveau PDF</translation>
    </message>
    <message>
        <source>Reads every picture back from the new PDF and compares it with its file</source>
        <translation>Relit chaque image du nouveau PDF et la compare à son fichier</translation>
    </message>
    <message>
        <source>Keep each picture&apos;s proportions</source>
        <translation>Garder les proportions de chaque image</translation>
    </message>
    <message>
        <source>In Same size, each picture is resampled to the largest size inside Width and Height that does not distort it, and centred on a page of that size with white around it</source>
        <translation>En même taille, chaque image est ramenée à la plus grande taille tenant dans la largeur et la hauteur sans la déformer, puis centrée sur une page de cette taille, entourée de blanc</translation>
    </message>
    <message>
        <source>Sort names as a file manager does</source>
        <translation>Trier les noms comme un gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>photo2 before photo10: the file list, Add all and the Name and Path sorts count the numbers in names</source>
        <translation>photo2 avant photo10&#xa0;: la liste des fichiers, «&#xa0;Tout ajouter&#xa0;» et les tris par nom et par dossier comptent les nombres des noms</translation>
    </message>
    <message>
        <source>The file list shows them too; every page of a TIFF becomes a page, and lossy pictures are coded again as JPEG</source>
        <translation>La liste des fichiers les montre aussi&#xa0;; chaque page d’un TIFF devient une page, et les images avec perte sont recodées en JPEG</translation>
    </message>
    <message>
        <source>Keep colour profiles</source>
        <translation>Garder les profils de couleur</translation>
    </message>
    <message>
        <source>Pictures in Adobe RGB, Display P3 and the like keep their true colours in every viewer</source>
        <translation>Les images en Adobe RGB, Display P3 et autres gardent leurs vraies couleurs dans chaque visionneuse</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used, and list them</source>
        <translation>Laisser de côté les images inutilisables, et les lister</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used</source>
        <translation>Laisser de côté les images inutilisables</translation>
    </message>
    <message>
        <source>Archival PDF</source>
        <translation>PDF d’archivage</translation>
    </message>
    <message>
        <source>Archival PDF: off, PDF/A-1b, or PDF/A-2b, the kinds archives and offices accept</source>
        <translation>PDF d’archivage&#xa0;: désactivé, PDF/A-1b ou PDF/A-2b, ceux qu’acceptent archives et administrations</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Adds the metadata and the colour profile archives ask for; under PDF/A-1b, pictures with transparency are laid on white and 16-bit pictures brought to 8 bits</source>
        <translation>Ajoute les métadonnées et le profil de couleur qu’exigent les archives&#xa0;; en PDF/A-1b, les images transparentes sont posées sur du blanc et les images 16 bits ramenées à 8 bits</translation>
    </message>
    <message>
        <source>Also remember the size mode, the fields and the folders</source>
        <translation>Retenir aussi le mode de taille, les champs et les dossiers</translation>
    </message>
    <message>
        <source>Remember the window&apos;s settings</source>
        <translation>Retenir les réglages de la fenêtre</translation>
    </message>
    <message>
        <source>Groups of settings</source>
        <translation>Groupes de réglages</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Taille de page&#xa0;:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge&#xa0;:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Searchable text:</source>
        <translation>Texte cherchable&#xa0;:</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Archival PDF (PDF/A-1b / PDF/A-2b):</source>
        <translation>PDF d’archivage (PDF/A-1b / PDF/A-2b)&#xa0;:</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install one to make searchable PDFs, for English the package tesseract-ocr-eng (others are tesseract-ocr-deu, tesseract-ocr-fra, ...); this list then shows it.</source>
        <translation>Aucune langue de reconnaissance du texte n’est installée. Installez-en une pour créer des PDF cherchables, pour le français le paquet tesseract-ocr-fra (d’autres sont tesseract-ocr-eng, tesseract-ocr-deu, …)&#xa0;; cette liste l’affichera alors.</translation>
    </message>
    <message>
        <source>Make scanned documents small</source>
        <translation>Alléger les documents numérisés</translation>
    </message>
    <message>
        <source>Scanned documents: off, every page black and white, every page gray, or decided for each page</source>
        <translation>Documents numérisés&#xa0;: désactivé, chaque page en noir et blanc, chaque page en niveaux de gris, ou au cas par cas</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Decide for each page</source>
        <translation>Décider pour chaque page</translation>
    </message>
    <message>
        <source>Black and white pages take a twentieth of a colour scan; Decide for each page keeps photos in colour and makes text on paper black and white</source>
        <translation>Une page en noir et blanc occupe un vingtième d’une numérisation en couleur&#xa0;; «&#xa0;Décider pour chaque page&#xa0;» garde les photos en couleur et passe le texte sur papier en noir et blanc</translation>
    </message>
    <message>
        <source>Pages keep the size the Page tab gives them; searchable text is read from the full picture.</source>
        <translation>Les pages gardent la taille que leur donne l’onglet «&#xa0;Page&#xa0;»&#xa0;; le texte cherchable est lu sur l’image complète.</translation>
    </message>
    <message>
        <source>What small scans keep</source>
        <translation>Ce que gardent les numérisations allégées</translation>
    </message>
    <message>
        <source>Paper and text</source>
        <translation>Papier et texte</translation>
    </message>
    <message>
        <source>Make scanned documents small:</source>
        <translation>Alléger les documents numérisés&#xa0;:</translation>
    </message>
    <message>
        <source>Turn pages upright by their text</source>
        <translation>Remettre les pages à l’endroit d’après leur texte</translation>
    </message>
    <message>
        <source>Pages scanned sideways or upside down are turned so their text stands upright; the pictures&apos; bytes stay unchanged</source>
        <translation>Les pages numérisées de côté ou à l’envers sont tournées pour que leur texte soit à l’endroit&#xa0;; les octets des images restent inchangés</translation>
    </message>
    <message>
        <source>Straighten crooked pages</source>
        <translation>Redresser les pages de travers</translation>
    </message>
    <message>
        <source>Pages fed or photographed at a slant are drawn straight on a page of their size; the pictures&apos; bytes stay unchanged</source>
        <translation>Les pages numérisées ou photographiées de travers sont dessinées droites sur une page de leur taille&#xa0;; les octets des images restent inchangés</translation>
    </message>
    <message>
        <source>Bring pictures down to a density</source>
        <translation>Ramener les images à une résolution</translation>
    </message>
    <message>
        <source>Pictures drawn at more dots an inch than this are resampled to it and coded again; off keeps every picture&apos;s pixels</source>
        <translation>Les images dessinées à plus de points par pouce sont rééchantillonnées à cette valeur et recodées&#xa0;; Désactivé garde les pixels de chaque image</translation>
    </message>
    <message>
        <source>150 dpi makes photos on a paper size small enough to send and sharp on screen; 300 dpi keeps them sharp in print</source>
        <translation>150&#xa0;ppp rend les photos sur un format papier assez petites pour être envoyées et nettes à l’écran&#xa0;; 300&#xa0;ppp les garde nettes à l’impression</translation>
    </message>
    <message>
        <source>Bring pictures down to:</source>
        <translation>Ramener les images à&#xa0;:</translation>
    </message>
    <message>
        <source>Keep the PDF under a size</source>
        <translation>Garder le PDF sous une taille</translation>
    </message>
    <message>
        <source>The PDF takes at most this many megabytes: photos that take more than their share are coded again; off keeps every picture as the other settings make it</source>
        <translation>Le PDF prend au plus ce nombre de mégaoctets&#xa0;: les photos qui prennent plus que leur part sont recodées&#xa0;; Désactivé garde chaque image telle que les autres réglages la font</translation>
    </message>
    <message>
        <source>Mail often stops at 10 or 25 MB; photos that fit their share go in unchanged</source>
        <translation>Le courrier s’arrête souvent à 10 ou 25&#xa0;Mo&#xa0;; les photos qui tiennent dans leur part restent inchangées</translation>
    </message>
    <message>
        <source>Keep the PDF under:</source>
        <translation>Garder le PDF sous&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TShellTreeView</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>TSizeFields</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4.</source>
        <translation>%1 doit être un nombre entier de %2 à %3, et non %4.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
</context>
</TS>
