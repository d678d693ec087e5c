<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check my answer</source>
        <translation>Meine Antwort prüfen</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Deine Antwort:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Out of date: the last request in the main window was not solved. This checks your answer against the request before it.</source>
        <translation>Veraltet: Die letzte Anfrage im Hauptfenster wurde nicht gelöst. Deine Antwort wird mit der Anfrage davor verglichen.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Invalid data</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Trigonometric equations</source>
        <translation>Trigonometrische Gleichungen</translation>
    </message>
    <message>
        <source>This equation has no solution!</source>
        <translation>Diese Gleichung hat keine Lösung!</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Too many solutions to list</source>
        <translation>Zu viele Lösungen für eine Liste</translation>
    </message>
    <message>
        <source>Interval too far from 0</source>
        <translation>Intervall zu weit von 0 entfernt</translation>
    </message>
</context>
<context>
    <name>EquationDialog</name>
    <message>
        <source>Type equation</source>
        <translation>Gleichung eingeben</translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Gleichung:</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>Solution graph</source>
        <translation>Lösungsgraph</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Interval solutions</source>
        <translation>Lösungen im Intervall</translation>
    </message>
    <message>
        <source>Principal solution</source>
        <translation>Hauptlösung</translation>
    </message>
    <message>
        <source>Your values that do not solve it</source>
        <translation>Deine Werte, die sie nicht lösen</translation>
    </message>
    <message>
        <source>Solution graph chart</source>
        <translation>Diagramm des Lösungsgraphen</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Unit circle</source>
        <translation>Einheitskreis</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>No equation yet</source>
        <translation>Noch keine Gleichung</translation>
    </message>
    <message>
        <source>Press &quot;Solve&quot; in the main window to draw its equation.</source>
        <translation>Drücke „Lösen“ im Hauptfenster, um seine Gleichung zu zeichnen.</translation>
    </message>
    <message>
        <source>Out of date: the last request in the main window was not solved. This is the graph of the request before it.</source>
        <translation>Veraltet: Die letzte Anfrage im Hauptfenster wurde nicht gelöst. Dies ist der Graph der Anfrage davor.</translation>
    </message>
    <message>
        <source>This equation cannot be drawn: %1</source>
        <translation>Diese Gleichung kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Principal solution %1</source>
        <translation>Hauptlösung %1</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>Das Bild konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Curve or unit circle</source>
        <translation>Kurve oder Einheitskreis</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quelmar&quot; is a math program that solves equations of the form a·f(n·θ+k) = b for a given interval [θ₁ ; θ₂], with f being one of sin, cos, tan, cotan, sec, cosec.</source>
        <translation>„Quelmar“ ist ein Mathematikprogramm, das Gleichungen der Form a·f(n·θ+k) = b in einem gegebenen Intervall [θ₁ ; θ₂] löst, wobei f eine der Funktionen sin, cos, tan, cotan, sec, cosec ist.</translation>
    </message>
    <message>
        <source>The usage of the application is simple: Choose the function by selecting one of the 6 radio buttons, fill in the values for a, b, n and k, and push the &quot;Solve&quot; button. The program will determine and display the principal solution and the interval solutions of the equation with 0, 1, 2, or 3 decimal digits, and in either degrees or radians, depending on your selections in the &quot;Options&quot; menu.</source>
        <translation>Die Bedienung ist einfach: Wähle die Funktion mit einem der 6 Optionsfelder, trage die Werte für a, b, n und k ein und drücke „Lösen“. Das Programm bestimmt die Hauptlösung und die Lösungen im Intervall und zeigt sie mit 0, 1, 2 oder 3 Nachkommastellen, in Grad oder im Bogenmaß, je nach den Einstellungen im Menü „Optionen“.</translation>
    </message>
    <message>
        <source>Important: As θ₁, θ₂, and k are angles, you&apos;ll have to express them as either degrees or radians, depending on your options settings.</source>
        <translation>Wichtig: Da θ₁, θ₂ und k Winkel sind, gibst du sie je nach Einstellung in Grad oder im Bogenmaß an.</translation>
    </message>
    <message>
        <source>Enter in any field solves too. Each field reads a decimal number in your regional format, a fraction such as 1/2, or a form such as 2π/3, 11π/6, -√3/2 or 2√3/3 (whole numbers of up to 9 digits), also typed as pi/6 or sqrt3/2; k, θ₁ and θ₂ may end in ° in degrees. The tooltip of each field says what it reads.</source>
        <translation>Die Eingabetaste in einem Feld löst ebenfalls. Jedes Feld liest eine Dezimalzahl im Format deiner Region, einen Bruch wie 1/2 oder eine Form wie 2π/3, 11π/6, -√3/2 oder 2√3/3 (ganze Zahlen mit bis zu 9 Ziffern), auch als pi/6 oder sqrt3/2 getippt; k, θ₁ und θ₂ dürfen im Gradmaß auf ° enden. Der Tooltip jedes Felds sagt, was es liest.</translation>
    </message>
    <message>
        <source>Symbol support:</source>
        <translation>Symbole:</translation>
    </message>
    <message>
        <source>The application allows you to enter the symbols π and √ in the equation parameter edit fields by clicking the corresponding button. Please, note the following:</source>
        <translation>Die Symbole π und √ fügst du in die Parameterfelder ein, indem du auf die zugehörige Schaltfläche klickst. Bitte beachte:</translation>
    </message>
    <message>
        <source>1. Before entering a symbol, you have to click into the edit field, where you want to insert it.</source>
        <translation>1. Klicke vor dem Einfügen eines Symbols in das Feld, in das es soll.</translation>
    </message>
    <message>
        <source>2. After you have inserted a symbol, push the right arrow key to unselect it and move the cursor.</source>
        <translation>2. Drücke nach dem Einfügen die Pfeiltaste nach rechts, um die Auswahl aufzuheben und den Cursor zu bewegen.</translation>
    </message>
    <message>
        <source>More:</source>
        <translation>Mehr:</translation>
    </message>
    <message>
        <source>File › Type equation… reads the whole equation as a book prints it, such as 2sin(3θ+30°) = 1, sets the function, the unit and a, b, n, k from it, and solves.</source>
        <translation>Datei › Gleichung eingeben… liest die ganze Gleichung, wie ein Buch sie druckt, etwa 2sin(3θ+30°) = 1, übernimmt daraus die Funktion, die Einheit und a, b, n, k und löst.</translation>
    </message>
    <message>
        <source>File › New worksheet… makes a sheet of exercises and its memo for a class, as PDF, LaTeX, Markdown or JSON lines.</source>
        <translation>Datei › Neues Arbeitsblatt… erstellt ein Blatt mit Aufgaben und seine Lösungen für eine Klasse, als PDF, LaTeX, Markdown oder JSON-Zeilen.</translation>
    </message>
    <message>
        <source>View › Solution graph draws the curve, the line y = b and the solutions, with the general solution and the steps above; its Unit circle tab draws the equation on the unit circle. The wheel, + and - zoom, a drag or the arrow keys pan, 0 returns to the interval.</source>
        <translation>Ansicht › Lösungsgraph zeichnet die Kurve, die Gerade y = b und die Lösungen, darüber die allgemeine Lösung und die Schritte; sein Reiter Einheitskreis zeigt die Gleichung am Einheitskreis. Mausrad, + und - zoomen, Ziehen oder die Pfeiltasten verschieben, 0 kehrt zum Intervall zurück.</translation>
    </message>
    <message>
        <source>View › Exact values writes the results of an exact equation in exact form, such as π/6 ; 5π/6.</source>
        <translation>Ansicht › Exakte Werte schreibt die Ergebnisse einer exakten Gleichung exakt, etwa π/6 ; 5π/6.</translation>
    </message>
    <message>
        <source>View › Check my answer… judges an answer worked by hand: a general solution such as 30° + 360°k or 150° + 360°k, the solutions in the interval, or &quot;no solution&quot;, and says why.</source>
        <translation>Ansicht › Meine Antwort prüfen… beurteilt eine von Hand gerechnete Antwort: eine allgemeine Lösung wie 30° + 360°k or 150° + 360°k, die Lösungen im Intervall oder „no solution“, und sagt, warum.</translation>
    </message>
    <message>
        <source>Mathematics:<byte value="xd"/>
Solving basic trigonometric equations.<byte value="xd"/>
<byte value="xd"/>
Version %1, October 2025, by the Quelmar developers.</source>
        <translation>Mathematik:<byte value="xd"/>
Einfache trigonometrische Gleichungen lösen.<byte value="xd"/>
<byte value="xd"/>
Version %1, Oktober 2025, von den Quelmar-Entwicklern.</translation>
    </message>
    <message>
        <source>&quot;Quelmar&quot; Help</source>
        <translation>„Quelmar“ Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfTrigo</name>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Solution graph</source>
        <translation>Lösungsgraph</translation>
    </message>
    <message>
        <source>The solution graph cannot be shown: %1</source>
        <translation>Der Lösungsgraph kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>Solve an equation first, then type your answer here.</source>
        <translation>Löse zuerst eine Gleichung und tippe dann hier deine Antwort.</translation>
    </message>
    <message>
        <source>About &quot;Quelmar&quot;</source>
        <translation>Über „Quelmar“</translation>
    </message>
    <message>
        <source>Basic trigonometric equations</source>
        <translation>Trigonometrische Grundgleichungen</translation>
    </message>
    <message>
        <source>Basic trigonometric equations.</source>
        <translation>Trigonometrische Grundgleichungen.</translation>
    </message>
    <message>
        <source>Solving equations of the form a·f(n·θ+k) = b.</source>
        <translation>Gleichungen der Form a·f(n·θ+k) = b lösen.</translation>
    </message>
    <message>
        <source>Trigonometric function</source>
        <translation>Winkelfunktion</translation>
    </message>
    <message>
        <source> sin(x)</source>
        <translation> sin(x)</translation>
    </message>
    <message>
        <source> cos(x)</source>
        <translation> cos(x)</translation>
    </message>
    <message>
        <source> tan(x)</source>
        <translation> tan(x)</translation>
    </message>
    <message>
        <source> cotan(x)</source>
        <translation> cotan(x)</translation>
    </message>
    <message>
        <source> sec(x)</source>
        <translation> sec(x)</translation>
    </message>
    <message>
        <source> cosec(x)</source>
        <translation> cosec(x)</translation>
    </message>
    <message>
        <source>Equation parameters</source>
        <translation>Parameter der Gleichung</translation>
    </message>
    <message>
        <source>Solution interval [θ1; θ2]</source>
        <translation>Lösungsintervall [θ1; θ2]</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Lösungen:</translation>
    </message>
    <message>
        <source>Principal solution</source>
        <translation>Hauptlösung</translation>
    </message>
    <message>
        <source>Interval solutions</source>
        <translation>Lösungen im Intervall</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Parameter a</source>
        <translation>Parameter a</translation>
    </message>
    <message>
        <source>Parameter b</source>
        <translation>Parameter b</translation>
    </message>
    <message>
        <source>Parameter n</source>
        <translation>Parameter n</translation>
    </message>
    <message>
        <source>Parameter k</source>
        <translation>Parameter k</translation>
    </message>
    <message>
        <source>Interval start θ₁</source>
        <translation>Intervallanfang θ₁</translation>
    </message>
    <message>
        <source>Interval end θ₂</source>
        <translation>Intervallende θ₂</translation>
    </message>
    <message>
        <source>Insert π</source>
        <translation>π einfügen</translation>
    </message>
    <message>
        <source>Insert √</source>
        <translation>√ einfügen</translation>
    </message>
    <message>
        <source>Function sin(x)</source>
        <translation>Funktion sin(x)</translation>
    </message>
    <message>
        <source>Function cos(x)</source>
        <translation>Funktion cos(x)</translation>
    </message>
    <message>
        <source>Function tan(x)</source>
        <translation>Funktion tan(x)</translation>
    </message>
    <message>
        <source>Function cotan(x)</source>
        <translation>Funktion cotan(x)</translation>
    </message>
    <message>
        <source>Function sec(x)</source>
        <translation>Funktion sec(x)</translation>
    </message>
    <message>
        <source>Function cosec(x)</source>
        <translation>Funktion cosec(x)</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New worksheet…</source>
        <translation>&amp;Neues Arbeitsblatt…</translation>
    </message>
    <message>
        <source>Type &amp;equation…</source>
        <translation>&amp;Gleichung eingeben…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Angles in &amp;radians</source>
        <translation>Winkel im &amp;Bogenmaß</translation>
    </message>
    <message>
        <source>Results &amp;precision</source>
        <translation>&amp;Genauigkeit der Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;integer</source>
        <translation>&amp;ganzzahlig</translation>
    </message>
    <message>
        <source>&amp;1 decimal digit</source>
        <translation>&amp;1 Nachkommastelle</translation>
    </message>
    <message>
        <source>&amp;2 decimal digits</source>
        <translation>&amp;2 Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;3 decimal digit</source>
        <translation>&amp;3 Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Solution &amp;graph</source>
        <translation>Lösungs&amp;graph</translation>
    </message>
    <message>
        <source>&amp;Exact values</source>
        <translation>&amp;Exakte Werte</translation>
    </message>
    <message>
        <source>&amp;Check my answer…</source>
        <translation>&amp;Meine Antwort prüfen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>UnitCircleView</name>
    <message>
        <source>Unit circle</source>
        <translation>Einheitskreis</translation>
    </message>
    <message>
        <source>No unit circle for this request</source>
        <translation>Kein Einheitskreis für diese Anfrage</translation>
    </message>
</context>
</TS>
