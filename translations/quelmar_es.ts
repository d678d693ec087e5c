<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check my answer</source>
        <translation>Comprobar mi respuesta</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Tu respuesta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Out of date: the last request in the main window was not solved. This checks your answer against the request before it.</source>
        <translation>Desactualizado: la última petición de la ventana principal no se resolvió. Tu respuesta se comprueba con la petición anterior.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <source>Trigonometric equations</source>
        <translation>Ecuaciones trigonométricas</translation>
    </message>
    <message>
        <source>This equation has no solution!</source>
        <translation>¡Esta ecuación no tiene solución!</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Sin solución</translation>
    </message>
    <message>
        <source>Too many solutions to list</source>
        <translation>Demasiadas soluciones para listarlas</translation>
    </message>
    <message>
        <source>Interval too far from 0</source>
        <translation>Intervalo demasiado lejos de 0</translation>
    </message>
</context>
<context>
    <name>EquationDialog</name>
    <message>
        <source>Type equation</source>
        <translation>Escribir ecuación</translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Ecuación:</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>Solution graph</source>
        <translation>Gráfica de soluciones</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Interval solutions</source>
        <translation>Soluciones en el intervalo</translation>
    </message>
    <message>
        <source>Principal solution</source>
        <translation>Solución principal</translation>
    </message>
    <message>
        <source>Your values that do not solve it</source>
        <translation>Tus valores que no la resuelven</translation>
    </message>
    <message>
        <source>Solution graph chart</source>
        <translation>Diagrama de la gráfica de soluciones</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Unit circle</source>
        <translation>Circunferencia goniométrica</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>No equation yet</source>
        <translation>Aún no hay ecuación</translation>
    </message>
    <message>
        <source>Press &quot;Solve&quot; in the main window to draw its equation.</source>
        <translation>Pulsa «Resolver» en la ventana principal para dibujar su ecuación.</translation>
    </message>
    <message>
        <source>Out of date: the last request in the main window was not solved. This is the graph of the request before it.</source>
        <translation>Desactualizado: la última petición de la ventana principal no se resolvió. Esta es la gráfica de la petición anterior.</translation>
    </message>
    <message>
        <source>This equation cannot be drawn: %1</source>
        <translation>Esta ecuación no se puede dibujar: %1</translation>
    </message>
    <message>
        <source>Principal solution %1</source>
        <translation>Solución principal %1</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>No se pudo escribir la imagen en %1.</translation>
    </message>
    <message>
        <source>Curve or unit circle</source>
        <translation>Curva o circunferencia goniométrica</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quelmar&quot; is a math program that solves equations of the form a·f(n·θ+k) = b for a given interval [θ₁ ; θ₂], with f being one of sin, cos, tan, cotan, sec, cosec.</source>
        <translation>«Quelmar» es un programa de matemáticas que resuelve ecuaciones de la forma a·f(n·θ+k) = b en un intervalo dado [θ₁ ; θ₂], siendo f una de sin, cos, tan, cotan, sec, cosec.</translation>
    </message>
    <message>
        <source>The usage of the application is simple: Choose the function by selecting one of the 6 radio buttons, fill in the values for a, b, n and k, and push the &quot;Solve&quot; button. The program will determine and display the principal solution and the interval solutions of the equation with 0, 1, 2, or 3 decimal digits, and in either degrees or radians, depending on your selections in the &quot;Options&quot; menu.</source>
        <translation>El uso es sencillo: elige la función con uno de los 6 botones de opción, escribe los valores de a, b, n y k y pulsa «Resolver». El programa calcula y muestra la solución principal y las soluciones en el intervalo con 0, 1, 2 o 3 decimales, en grados o en radianes, según lo elegido en el menú «Opciones».</translation>
    </message>
    <message>
        <source>Important: As θ₁, θ₂, and k are angles, you&apos;ll have to express them as either degrees or radians, depending on your options settings.</source>
        <translation>Importante: como θ₁, θ₂ y k son ángulos, escríbelos en grados o en radianes según la configuración.</translation>
    </message>
    <message>
        <source>Enter in any field solves too. Each field reads a decimal number in your regional format, a fraction such as 1/2, or a form such as 2π/3, 11π/6, -√3/2 or 2√3/3 (whole numbers of up to 9 digits), also typed as pi/6 or sqrt3/2; k, θ₁ and θ₂ may end in ° in degrees. The tooltip of each field says what it reads.</source>
        <translation>Intro en cualquier campo también resuelve. Cada campo lee un número decimal en el formato de tu región, una fracción como 1/2 o una forma como 2π/3, 11π/6, -√3/2 o 2√3/3 (números enteros de hasta 9 cifras), también escrita pi/6 o sqrt3/2; en grados, k, θ₁ y θ₂ pueden terminar en °. La ayuda emergente de cada campo dice lo que lee.</translation>
    </message>
    <message>
        <source>Symbol support:</source>
        <translation>Símbolos:</translation>
    </message>
    <message>
        <source>The application allows you to enter the symbols π and √ in the equation parameter edit fields by clicking the corresponding button. Please, note the following:</source>
        <translation>Puedes escribir los símbolos π y √ en los campos de los parámetros pulsando el botón correspondiente. Ten en cuenta:</translation>
    </message>
    <message>
        <source>1. Before entering a symbol, you have to click into the edit field, where you want to insert it.</source>
        <translation>1. Antes de insertar un símbolo, haz clic en el campo donde quieras ponerlo.</translation>
    </message>
    <message>
        <source>2. After you have inserted a symbol, push the right arrow key to unselect it and move the cursor.</source>
        <translation>2. Después de insertarlo, pulsa la flecha derecha para quitar la selección y mover el cursor.</translation>
    </message>
    <message>
        <source>More:</source>
        <translation>Más:</translation>
    </message>
    <message>
        <source>File › Type equation… reads the whole equation as a book prints it, such as 2sin(3θ+30°) = 1, sets the function, the unit and a, b, n, k from it, and solves.</source>
        <translation>Archivo › Escribir ecuación… lee la ecuación entera como la imprime un libro, por ejemplo 2sin(3θ+30°) = 1, toma de ella la función, la unidad y a, b, n, k y resuelve.</translation>
    </message>
    <message>
        <source>File › New worksheet… makes a sheet of exercises and its memo for a class, as PDF, LaTeX, Markdown or JSON lines.</source>
        <translation>Archivo › Nueva hoja de ejercicios… crea una hoja de ejercicios y sus soluciones para una clase, en PDF, LaTeX, Markdown o líneas JSON.</translation>
    </message>
    <message>
        <source>View › Solution graph draws the curve, the line y = b and the solutions, with the general solution and the steps above; its Unit circle tab draws the equation on the unit circle. The wheel, + and - zoom, a drag or the arrow keys pan, 0 returns to the interval.</source>
        <translation>Ver › Gráfica de soluciones dibuja la curva, la recta y = b y las soluciones, con la solución general y los pasos encima; su pestaña Circunferencia goniométrica muestra la ecuación en la circunferencia. La rueda, + y - hacen zoom, arrastrar o las flechas desplazan, 0 vuelve al intervalo.</translation>
    </message>
    <message>
        <source>View › Exact values writes the results of an exact equation in exact form, such as π/6 ; 5π/6.</source>
        <translation>Ver › Valores exactos escribe los resultados de una ecuación exacta en forma exacta, por ejemplo π/6 ; 5π/6.</translation>
    </message>
    <message>
        <source>View › Check my answer… judges an answer worked by hand: a general solution such as 30° + 360°k or 150° + 360°k, the solutions in the interval, or &quot;no solution&quot;, and says why.</source>
        <translation>Ver › Comprobar mi respuesta… juzga una respuesta hecha a mano: una solución general como 30° + 360°k or 150° + 360°k, las soluciones en el intervalo o «no solution», y dice por qué.</translation>
    </message>
    <message>
        <source>Mathematics:<byte value="xd"/>
Solving basic trigonometric equations.<byte value="xd"/>
<byte value="xd"/>
Version %1, October 2025, by the Quelmar developers.</source>
        <translation>Matemáticas:<byte value="xd"/>
Resolver ecuaciones trigonométricas básicas.<byte value="xd"/>
<byte value="xd"/>
Versión %1, octubre de 2025, por los desarrolladores de Quelmar.</translation>
    </message>
    <message>
        <source>&quot;Quelmar&quot; Help</source>
        <translation>Ayuda de «Quelmar»</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Gráfica de soluciones</translation>
    </message>
    <message>
        <source>The solution graph cannot be shown: %1</source>
        <translation>No se puede mostrar la gráfica de soluciones: %1</translation>
    </message>
    <message>
        <source>Solve an equation first, then type your answer here.</source>
        <translation>Resuelve primero una ecuación y escribe luego aquí tu respuesta.</translation>
    </message>
    <message>
        <source>About &quot;Quelmar&quot;</source>
        <translation>Acerca de «Quelmar»</translation>
    </message>
    <message>
        <source>Basic trigonometric equations</source>
        <translation>Ecuaciones trigonométricas básicas</translation>
    </message>
    <message>
        <source>Basic trigonometric equations.</source>
        <translation>Ecuaciones trigonométricas básicas.</translation>
    </message>
    <message>
        <source>Solving equations of the form a·f(n·θ+k) = b.</source>
        <translation>Resolver ecuaciones de la forma a·f(n·θ+k) = b.</translation>
    </message>
    <message>
        <source>Trigonometric function</source>
        <translation>Función trigonométrica</translation>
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
        <translation>Parámetros de la ecuación</translation>
    </message>
    <message>
        <source>Solution interval [θ1; θ2]</source>
        <translation>Intervalo de soluciones [θ1; θ2]</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Soluciones:</translation>
    </message>
    <message>
        <source>Principal solution</source>
        <translation>Solución principal</translation>
    </message>
    <message>
        <source>Interval solutions</source>
        <translation>Soluciones en el intervalo</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Parameter a</source>
        <translation>Parámetro a</translation>
    </message>
    <message>
        <source>Parameter b</source>
        <translation>Parámetro b</translation>
    </message>
    <message>
        <source>Parameter n</source>
        <translation>Parámetro n</translation>
    </message>
    <message>
        <source>Parameter k</source>
        <translation>Parámetro k</translation>
    </message>
    <message>
        <source>Interval start θ₁</source>
        <translation>Inicio del intervalo θ₁</translation>
    </message>
    <message>
        <source>Interval end θ₂</source>
        <translation>Fin del intervalo θ₂</translation>
    </message>
    <message>
        <source>Insert π</source>
        <translation>Insertar π</translation>
    </message>
    <message>
        <source>Insert √</source>
        <translation>Insertar √</translation>
    </message>
    <message>
        <source>Function sin(x)</source>
        <translation>Función sin(x)</translation>
    </message>
    <message>
        <source>Function cos(x)</source>
        <translation>Función cos(x)</translation>
    </message>
    <message>
        <source>Function tan(x)</source>
        <translation>Función tan(x)</translation>
    </message>
    <message>
        <source>Function cotan(x)</source>
        <translation>Función cotan(x)</translation>
    </message>
    <message>
        <source>Function sec(x)</source>
        <translation>Función sec(x)</translation>
    </message>
    <message>
        <source>Function cosec(x)</source>
        <translation>Función cosec(x)</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidad de ángulo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New worksheet…</source>
        <translation>&amp;Nueva hoja de ejercicios…</translation>
    </message>
    <message>
        <source>Type &amp;equation…</source>
        <translation>&amp;Escribir ecuación…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Angles in &amp;radians</source>
        <translation>Ángulos en &amp;radianes</translation>
    </message>
    <message>
        <source>Results &amp;precision</source>
        <translation>&amp;Precisión de los resultados</translation>
    </message>
    <message>
        <source>&amp;integer</source>
        <translation>&amp;entero</translation>
    </message>
    <message>
        <source>&amp;1 decimal digit</source>
        <translation>&amp;1 decimal</translation>
    </message>
    <message>
        <source>&amp;2 decimal digits</source>
        <translation>&amp;2 decimales</translation>
    </message>
    <message>
        <source>&amp;3 decimal digit</source>
        <translation>&amp;3 decimales</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Solution &amp;graph</source>
        <translation>&amp;Gráfica de soluciones</translation>
    </message>
    <message>
        <source>&amp;Exact values</source>
        <translation>Valores e&amp;xactos</translation>
    </message>
    <message>
        <source>&amp;Check my answer…</source>
        <translation>&amp;Comprobar mi respuesta…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>UnitCircleView</name>
    <message>
        <source>Unit circle</source>
        <translation>Circunferencia goniométrica</translation>
    </message>
    <message>
        <source>No unit circle for this request</source>
        <translation>No hay circunferencia para esta petición</translation>
    </message>
</context>
</TS>
